/*
 * Each change to the visit ends in a fresh decision whether the one-second timer runs; its ticks
 * add to the level's seconds, from which the score is worked out.
 */
#include "shell/level_clock.h"

#include <limits>

namespace pindle {

void LevelClock::start(int level)
{
    visit_.level = level;
    update();
}

void LevelClock::setPaused(bool paused)
{
    visit_.isPaused = paused;
    update();
}

void LevelClock::scoreFunc(int level)
{
    visit_.isScored = true;
    update();
    const int seconds = progress_.timeCount[level];
    // With no second counted the score is 0, which avoids dividing by zero.
    progress_.gameScore[level] = seconds > 0 ? bestScore / seconds : 0;
}

void LevelClock::endVisit()
{
    // This leaves the counted seconds alone, so they aren't lost with the visit.
    visit_ = {};
    update();
}

void LevelClock::update()
{
    const bool shouldRun = visit_.level != 0 && !visit_.isPaused && !visit_.isScored;
    if (!shouldRun)
        timers_.cancel(std::exchange(tId_, 0));
    else if (tId_ == 0)
        tId_ = timers_.every(1s, [this] { timerFunc(); });
}

void LevelClock::timerFunc()
{
    int& seconds = progress_.timeCount[visit_.level];
    if (seconds < std::numeric_limits<int>::max())
        ++seconds;
}

} // namespace pindle
