// Knows how each kind of lock's solution is entered, and enters it by hand.
#pragma once

#include "driver/hands.h"

#include <functional>

namespace pindle {

class Lock;

/// Runs one line of a driver script.
using Command = std::function<void(const std::string&)>;

/// "tap 310 204", to the nearest stage unit.
std::string commandAt(const std::string& verb, QPointF point);

/// Enters the lock's solution, as far as its controls can be reached. Whether the room allows it is not looked at.
void enterSolution(Lock& lock, Hands& hands, const Command& command);

} // namespace pindle
