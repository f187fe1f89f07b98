// A maze traced in one stroke from `tiger`: the ball must touch `r1` … `r10` in order, and be let go on the goal `r11`.
#pragma once

#include "puzzles/lock.h"

namespace pindle {

class MazeTrace : public Lock {
public:
    struct Row {
        /// The numbers of the walls `rt<number>` that are tested. Touching one sends the count back to the start.
        std::vector<int> walls;
        Step finish;
    };

    static constexpr int checkpointCount = 10;
    static constexpr int goal = checkpointCount + 1;

    explicit MazeTrace(const Row& row);

private:
    void startfun() override;
    void click_fun();
    void move_fun(QPointF pointer);
    void up_fun();
    bool ballTouches(std::string_view prefix, int number) const;

    std::vector<int> walls_;
    int count_ = 0; ///< Checkpoints passed in this trace.
};

} // namespace pindle
