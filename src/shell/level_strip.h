// The strip of the level select: nine level buttons on five pages, and the two arrows that turn them.
#pragma once

#include "display/clip.h"

namespace pindle {

/// The page outlasts the screen.
class LevelStrip {
public:
    static constexpr int levelsPerPage = 2;
    static constexpr Duration turnTime = 1s;

    LevelStrip(Clip& timeline, std::function<void(int level)> levelSelected)
        : timeline_(timeline), levelSelected_(std::move(levelSelected))
    {
    }

    /// On each entry of the screen. The first `selectCnt` levels are open.
    void enter(int selectCnt);

private:
    /// The artwork names the arrows the other way round from how they turn the pages.
    Clip& backArrow() const { return timeline_.child("nextlevel"); }
    Clip& forwardArrow() const { return timeline_.child("prevlevel"); }
    Clip& strip() const { return timeline_.child("coml.comlevel"); }

    /// Where the strip stands for the page.
    qreal aa() const;
    void showArrows();
    /// Arms the arrows.
    void bigf();
    /// One page back, and one page on.
    void nextfunction() { turn(-1); }
    void prevlevelfun() { turn(+1); }
    void turn(int pages);

    Clip& timeline_;
    std::function<void(int)> levelSelected_;
    int cc_ = 0; ///< The page, from 0.
};

} // namespace pindle
