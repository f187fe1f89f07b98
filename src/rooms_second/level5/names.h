// Level 5, the guest room: what its numbers mean.
#pragma once

#include "room/flags.h"

namespace pindle::level5 {

// There is no item 7.
constexpr Item cord{1}, tin{2}, tinOpener{3}, stick{4}, hook{5}, crank{6}, heartKey{8}, cloverKey{9}, pole{10};

constexpr Flag flowersSeen = flags::cl(1), starsSeen = flags::cl(2);
constexpr Flag cupboardOpen = flags::open(1), casketOpen = flags::open(2), flapOpen = flags::open(3),
               trunkOpen = flags::open(4);
constexpr Flag poleMade = flags::open(7);
constexpr Flag tinDiscarded = flags::fr(1), stickDiscarded = flags::fr(2);

// The use targets, and the flag of each
constexpr int heartKeyhole = 1, winch = 2, cloverKeyhole = 3, tinLid = 4, ring = 5, stickTip = 6, looseHook = 7;
constexpr Flag washDrawerOpen = flags::use(heartKeyhole), bedRaised = flags::use(winch),
               chestDrawerOpen = flags::use(cloverKeyhole), tinOpen = flags::use(tinLid), doorFreed = flags::use(ring),
               hookFitted = flags::use(stickTip), cordWound = flags::use(looseHook);

// The zoom areas
constexpr int casketDials = 1, cupboardDials = 2, flapTiles = 3, trunkMap = 4;

// Frames. The stick's and the tin's are also those of their icons.
constexpr int bedUp = 13, chestDrawerOut = 3, hoistDone = 40, tinLidUp = 4;
constexpr int stickWithHook = 2, stickWithCord = 3, stickPulledTight = 4, stickAsPole = 5;

} // namespace pindle::level5
