// The display runtime's measure of time. It is handed in from outside; nothing here reads a clock.
#pragma once

#include <chrono>
#include <functional>

namespace pindle {

using namespace std::chrono_literals;

using Duration = std::chrono::microseconds;
using Action = std::function<void()>;

constexpr int framesPerSecond = 30;

} // namespace pindle
