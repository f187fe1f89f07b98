// Level 6, the stargazer's study: what its numbers mean.
#pragma once

#include "room/flags.h"

namespace pindle::level6 {

constexpr Item starChart{1}, locket{2}, pocketWatch{3}, photograph{4}, matches{5}, watchKey{6}, goldenSun{7},
    moonKey{8};

constexpr Flag lightOn = flags::open(1);
constexpr Flag watchRead = flags::open(6);

// The use targets
constexpr int hearthTarget = 1, orreryTarget = 2, doorTarget = 3, watchTarget = 4;

// The consume operations, in the order of the room's table
constexpr int consumeChart = 1, consumeLocket = 2, consumePhotograph = 3, consumeWatch = 4;

} // namespace pindle::level6
