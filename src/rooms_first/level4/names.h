// Level 4, the parlour: what its numbers mean.
#pragma once

#include "room/flags.h"

namespace pindle::level4 {

// SceneRoom builds an item's h and mi flags from its number, and pictures carry it too: coin{7} is
// "window.object7" in room.cpp. The highest number, 14, is also the level's itemCount.
constexpr Item heartKey{1}, album{2}, screwdriver{3}, phone{4}, fan{5}, box{6}, coin{7}, cloverKey{8}, lamp{9},
    flatBattery{10}, socketBoard{11}, charger{12}, loadedCharger{13}, fullBattery{14};

// The furniture
constexpr Flag bookcaseOpen = flags::ph(1);
constexpr Flag flowerDoorOpen = flags::ph(3);
constexpr Flag swanDoorOpen = flags::ph(4);
constexpr Flag portraitDrawerOpen = flags::ph(6);
constexpr Flag cloverDrawerOpen = flags::ph(7);
constexpr Flag sofaOpen = flags::ph(8);
constexpr Flag balloonDoorOpen = flags::ph(9);

// The clues
constexpr Flag albumRead = flags::ph(2);
constexpr Flag portraitsSeen = flags::ph(5);

// Inside the item panels
constexpr Flag boxOpen = flags::ph(10);
constexpr Flag lampOpen = flags::ph(11);
constexpr Flag chargerLoaded = flags::ph(17);
constexpr Flag batteryCharged = flags::ph(13);
// Set by the phone's own row on reaching frame 4, not by its panel, which only reads it on
// closing.
constexpr Flag phoneReady = flags::ph(15);
constexpr Flag helpCalled = flags::ph(16);

} // namespace pindle::level4
