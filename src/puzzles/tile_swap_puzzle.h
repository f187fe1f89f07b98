// A picture in nine shuffled tiles `s1` … `s9`, swapped two at a time until tile k shows frame k.
#pragma once

#include "puzzles/lock.h"

namespace pindle {

/// It is live from its creation. Nothing marks the picked tile.
class TileSwapPuzzle : public Lock {
public:
    struct Row {
        Step onSolve;
        Step finish;
    };

    static constexpr int tileCount = 9;

    explicit TileSwapPuzzle(const Row& row) : Lock({.arming = 0ms, .onSolve = row.onSolve, .finish = row.finish}) {}

private:
    void startfun() override;
    void click_fun(int tile);

    int picked_ = 0; ///< 0 while no tile is picked.
};

} // namespace pindle
