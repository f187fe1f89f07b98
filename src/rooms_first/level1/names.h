// Level 1, the front hall: what its numbers mean.
#pragma once

#include "room/flags.h"

namespace pindle::level1 {

constexpr Item water{1}, basin{2}, toyRoomKey{3}, bowl{4}, flour{5}, hollowBook{6}, casket{7}, toyEngine{8}, duck{9},
    kitchenKey{10}, wetCloth{11}, dough{12}, biscuit{13}, bone{14}, frontDoorKey{15}, ball{16}, tin{17}, tinOpener{18};

// The four rosettes, each with one digit of the cup's code
constexpr Flag grimeWiped = flags::ph(1);
constexpr Flag clockSeen = flags::ph(2);
constexpr Flag birdcageSeen = flags::ph(3);
constexpr Flag portraitSeen = flags::ph(4);

constexpr Flag cupOpen = flags::ph(5);
constexpr Flag toyRoomOpen = flags::ph(6);
constexpr Flag kitchenOpen = flags::ph(7);
constexpr Flag cupboardOpen = flags::ph(8);
constexpr Flag toyBoxOpen = flags::ph(18);

// The oven
constexpr Flag ovenOpen = flags::ph(9);
constexpr Flag doughInOven = flags::ph(10);
constexpr Flag baked = flags::ph(11);

// The dog, in the order of its stages
constexpr Flag biscuitGiven = flags::ph(12);
constexpr Flag biscuitEaten = flags::ph(13);
constexpr Flag wantsBone = flags::ph(29);
constexpr Flag boneGiven = flags::ph(14);
constexpr Flag boneEaten = flags::ph(17);
constexpr Flag wantsBall = flags::ph(16);
constexpr Flag ballGiven = flags::ph(24);
constexpr Flag keyDropped = flags::ph(30);

// Inside the item panels
constexpr Flag engineSet = flags::ph(19);
constexpr Flag duckSet = flags::ph(28);
constexpr Flag waterPoured = flags::ph(20);
constexpr Flag tinOpened = flags::ph(21);
constexpr Flag flourPoured = flags::ph(22);

} // namespace pindle::level1
