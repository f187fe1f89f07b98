// The search for dead ends: plays a room at random, by taps and waits alone, until it is won.
#pragma once

#include "driver/lock_picker.h"
#include "driver/playtest.h"

namespace pindle {

/// Everything that it does goes through `command`, so the commands are a script that repeats it. Checks the inventory
/// bar after each step. Throws PlayError if the bar is unsound, or if the room is still not won after very many steps.
void wander(Playtest& playtest, unsigned seed, const Command& command);

/// Throws PlayError if there is a gap in the bar, or an icon is lost, doubled or back from being used up.
void checkBar(Clip& roomClip);

} // namespace pindle
