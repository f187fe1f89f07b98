/*
 * Keeps a page number and derives from it where the strip stands and which arrows show. A turn
 * disarms the arrows, slides the strip and arms them again once it has arrived.
 */
#include "shell/level_strip.h"

#include "shell/button.h"
#include "shell/shell.h"

namespace pindle {
namespace {

// Nine levels in twos give (9 - 1) / 2 = 4, the fifth page counted from 0.
constexpr int lastPage = (levelCount - 1) / LevelStrip::levelsPerPage;
constexpr qreal firstPageX = 51;
constexpr qreal pageWidth = 810;
constexpr int openFace = 2;

} // namespace

void LevelStrip::enter(int selectCnt)
{
    strip().geometry.x = aa();
    showArrows();
    if (selectCnt == 1)
        backArrow().hide();
    bigf();
    for (int level = 1; level <= selectCnt; ++level) {
        Clip& button = strip().child("levl", level);
        button.gotoAndStop(openFace);
        armButton(button, On::press, [this, level] { levelSelected_(level); });
    }
}

qreal LevelStrip::aa() const
{
    return firstPageX - pageWidth * cc_;
}

void LevelStrip::showArrows()
{
    backArrow().setVisible(cc_ > 0);
    forwardArrow().setVisible(cc_ < lastPage);
}

void LevelStrip::bigf()
{
    armButton(backArrow(), On::press, [this] { nextfunction(); });
    armButton(forwardArrow(), On::press, [this] { prevlevelfun(); });
}

void LevelStrip::turn(int pages)
{
    // A second press during the slide could carry the page past either end.
    disarmButton(backArrow(), On::press);
    disarmButton(forwardArrow(), On::press);
    cc_ += pages;
    showArrows();
    Clip& moving = strip();
    moving.tween({.x = aa()}, turnTime, [this, &moving] {
        // The screen may have been left during the slide.
        if (moving.isOnStage())
            bigf();
    });
}

} // namespace pindle
