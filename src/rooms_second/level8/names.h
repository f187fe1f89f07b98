// Level 8, the nursery: what its numbers mean.
#pragma once

#include "room/flags.h"

namespace pindle::level8 {

constexpr Item pencilBox{1}, nestingDolls{2}, hourHand{3}, minuteHand{4}, heartKey{5}, trackPiece{6}, windingKey{7},
    tassel{8}, tile{9}, paperMoon{10}, baby{11}, scissors{12}, doorKey{13};

constexpr Flag jackSprung = flags::open(6);
constexpr Flag chestOpen = flags::open(7);
constexpr Flag torchLit = flags::open(8);
constexpr Flag clockStruck = flags::open(9);
constexpr Flag nightLightOn = flags::open(13);

constexpr Flag pencilBoxGone = flags::fr(1);
constexpr Flag nestingDollsGone = flags::fr(2);

// The use targets
constexpr int curtainTarget = 1, padlockTarget = 2, ribbonTarget = 3, puzzleTarget = 4, clockTarget = 5,
              trackTarget = 7, doorTarget = 8, skyTarget = 9, robotTarget = 10, engineTarget = 11, dancerTarget = 12,
              cradleTarget = 13;

// The props that others drive, as paths from the room
inline constexpr char chest[] = "/baseImage.cup1";
inline constexpr char topCompartment[] = "/baseImage.cup2.cu1";
inline constexpr char middleCompartment[] = "/baseImage.cup2.cu2";
inline constexpr char bottomCompartment[] = "/baseImage.cup2.cu3";
inline constexpr char owlClock[] = "/baseImage.clockk";
inline constexpr char nightLight[] = "/baseImage.box22";
inline constexpr char puzzleCase[] = "/baseImage.puzz";
inline constexpr char theatre[] = "/baseImage.place1";
inline constexpr char railway[] = "/baseImage.place7";
inline constexpr char door[] = "/baseImage.place8";
inline constexpr char spell[] = "/baseImage.bocomp";
inline constexpr char monkey[] = "/baseImage.holetoy";
/// Frame 1 is the dark, and frame 2 the night-light's stars.
inline constexpr char cover[] = "/baseImage.blackbg";
/// Lies under the furniture, and turns the walls and floor to night.
inline constexpr char nightfall[] = "/baseImage.nightfall";

} // namespace pindle::level8
