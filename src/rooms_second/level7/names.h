// Level 7, the haunted attic: what its numbers mean.
#pragma once

#include "room/flags.h"

namespace pindle::level7 {

constexpr Item fan{1}, doll{2}, moth{3}, candle{4}, quill{5}, windingKey{6}, record{7}, heartKey{8};

/// The fan's second look, in which it shows the lady in the mirror.
constexpr int fanSpread = 2;

constexpr Flag birdsPerched = flags::open(3); ///< The record case's switches are set, and wait for the song.
constexpr Flag torchTaken = flags::open(5);
constexpr Flag fanReturned = flags::open(10);
constexpr Flag ghostsSettled = flags::open(13);
constexpr Flag mazeShown = flags::open(14);
constexpr Flag ladySeen = flags::open(16);
constexpr Flag danceBegun = flags::open(17);

// The use targets
constexpr int cageTarget = 1, lanternTarget = 2, gramophoneTarget = 3, inkwellTarget = 4, trapdoorTarget = 5,
              dollTarget = 6;

/// The room's only consume operation
constexpr int consumeFan = 1;

// Frames that one part of the room sends another to
constexpr int mazeFrame = 2;       ///< Of the wagon, `box5`.
constexpr int prizeFrame = 3;      ///< Of the wagon.
constexpr int mothSetFrame = 6;    ///< Of the doll in her panel.
constexpr int blownBulbFrame = 47; ///< Of the darkness.

} // namespace pindle::level7
