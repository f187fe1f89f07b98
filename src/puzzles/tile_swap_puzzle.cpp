/*
 * Deals a shuffled frame to each tile, then lets pairs of presses exchange frames. The first press
 * of a pair is held in picked_ and the second swaps.
 */
#include "puzzles/tile_swap_puzzle.h"

#include "display/stage.h"
#include "nature/random_number.h"

namespace pindle {

void TileSwapPuzzle::startfun()
{
    const std::vector<int> genarr = randomNumber::generateRandom(1, tileCount, stage().random());
    for (int tile = 1; tile <= tileCount; ++tile)
        child("s", tile).gotoAndStop(genarr[size_t(tile - 1)]);
    wireAll("s", tileCount, On::press, [this](int tile) { click_fun(tile); });
}

void TileSwapPuzzle::click_fun(int tile)
{
    if (picked_ == 0) {
        picked_ = tile;
    } else {
        // Taking the pick also clears it. The same tile pressed twice swaps with itself, which
        // just drops the pick.
        Clip& first = child("s", std::exchange(picked_, 0));
        Clip& second = child("s", tile);
        const int piece = first.currentFrame();
        first.gotoAndStop(second.currentFrame());
        second.gotoAndStop(piece);
    }

    // This runs after a first pick too, so a shuffle that comes out in order is solved by one
    // press.
    for (int number = 1; number <= tileCount; ++number) {
        if (child("s", number).currentFrame() != number)
            return;
    }
    makeInert();
    solve();
}

} // namespace pindle
