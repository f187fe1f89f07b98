// Level 9, the library and the conservatory: what its numbers mean.
#pragma once

#include "room/flags.h"

#include <array>

namespace pindle::level9 {

constexpr Item starChart{1}, seedBox{2}, fan{3}, album{4}, heartKey{5}, bulb{6}, redVolume{7}, dragonfly{8}, sunKey{9};

// The panes of the stained-glass sunrise, row by row
constexpr Item moonPane{10}, cloudPane{11}, swallowPane{12}, treePane{13}, sunPane{14}, housePane{15}, tulipPane{16},
    riverPane{17}, swanPane{18};
inline constexpr std::array panes{moonPane,  cloudPane, swallowPane, treePane, sunPane,
                                  housePane, tulipPane, riverPane,   swanPane};

// The use targets
constexpr int seedBoxTarget = 1, bookGapTarget = 2, doorTarget = 3, urnTarget = 4, hollowTarget = 5, windowTarget = 7;

/// The pane has been set into the window.
constexpr Flag placed(Item pane)
{
    return flags::use(pane.number);
}
constexpr Flag windowFull = flags::use(windowTarget);

constexpr Flag globeOpen = flags::open(1);
constexpr Flag benchDrawerOut = flags::open(2), tableDrawerOut = flags::open(3), rightDrawerOut = flags::open(4),
               leftDrawerOut = flags::open(5);
// The doors of the seed cupboard can be shut again once they are unlocked.
constexpr Flag fanDoorShut = flags::open(6), meadowDoorShut = flags::open(7), petalDoorShut = flags::open(8);
constexpr Flag clothLifted = flags::open(10);
constexpr Flag owlSolved = flags::open(11), moonSolved = flags::open(12), petalsSolved = flags::open(13),
               fanSolved = flags::open(14), meadowSolved = flags::open(15), sunriseSolved = flags::open(16);
constexpr Flag paintingSeen = flags::cl(1);
constexpr Flag seedBoxSpent = flags::fr(1);

// The consume operations, in the order of the room's table
constexpr int consumeChart = 1, consumeAlbum = 2, consumeFan = 3;

/// The look of a clue's icon once it has been opened in its panel.
constexpr int examined = 2;

// The library's props
constexpr char globe[] = "/baseImage.fl1", owlCabinet[] = "/baseImage.cup1", moonCabinet[] = "/baseImage.cup2",
               sunCabinet[] = "/baseImage.cup4", redSet[] = "/baseImage.place2", gardenDoor[] = "/baseImage.place3";
// The conservatory's
constexpr char urn[] = "/baseImage.place4", fanDoor[] = "/baseImage.cup.cu1", meadowDoor[] = "/baseImage.cup.cu2",
               petalDoor[] = "/baseImage.cup.cu3", dragonflyDoor[] = "/baseImage.cup.cu4";

// The frames of the sun's cabinet, after the one with the empty window
constexpr int tilesFrame = 2, sunKeyFrame = 3;

} // namespace pindle::level9
