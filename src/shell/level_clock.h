// Counts the seconds of the level being played, and turns them into its score.
#pragma once

#include "display/timers.h"
#include "shell/progress.h"

namespace pindle {

/// One level is played at a time, so one timer serves them all. It runs from the room's start until the room is scored
/// or left, except while paused. Every run begins with a whole second.
class LevelClock {
public:
    LevelClock(Timers& timers, Progress& progress) : timers_(timers), progress_(progress) {}

    void start(int level);
    void setPaused(bool paused);
    /// Stops the clock for the rest of this visit.
    void scoreFunc(int level);
    /// The room has been left: the next one begins afresh.
    void endVisit();

private:
    struct Visit {
        int level = 0; ///< 0 until the room has started its clock.
        bool isPaused = false;
        bool isScored = false;
    };

    void update();
    void timerFunc();

    Timers& timers_;
    Progress& progress_;
    Visit visit_;
    TimerId tId_ = 0;
};

} // namespace pindle
