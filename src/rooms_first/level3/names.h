// Level 3, the workshop: what its numbers mean.
#pragma once

#include "room/flags.h"

namespace pindle::level3 {

constexpr Item spike{1}, broom{2}, football{3}, knife{4}, bellKey{5}, gearPlan{6}, toggleSwitch{7}, tin{8}, wire{9},
    handLamp{10}, butterflyKey{11}, battery{12}, magnet{13};

// The clues that two of the locks wait for
constexpr Flag traySeen = flags::ph(1);
constexpr Flag stampSeen = flags::ph(7);

// The furniture
constexpr Flag dialDrawerOpen = flags::ph(2);
constexpr Flag bookOpen = flags::ph(3);
constexpr Flag leftDoorOpen = flags::ph(4);
constexpr Flag keyDrawerOpen = flags::ph(5);
constexpr Flag strongboxOpen = flags::ph(6);
constexpr Flag trunkOpen = flags::ph(8);
constexpr Flag rightDoorOpen = flags::ph(9);
constexpr Flag safeOpen = flags::ph(17);

// Inside the item panels
constexpr Flag lampOpen = flags::ph(10);
constexpr Flag footballCut = flags::ph(11);
constexpr Flag tinOpen = flags::ph(12);

// The broom, in the order of its stages
constexpr Flag spikeFitted = flags::ph(13);
constexpr Flag wireWound = flags::ph(14);
constexpr Flag switchFitted = flags::ph(15);
constexpr Flag batteryFitted = flags::ph(16);

} // namespace pindle::level3
