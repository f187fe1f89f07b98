// A clock whose two hands are dragged round its origin. Each must be let go with its `hit` child on the target `hit1`.
#pragma once

#include "puzzles/lock.h"

#include <array>

namespace pindle {

/// It is live from its creation, and the precondition is tested at each release. A hand that has counted stays counted.
class ClockHandsPuzzle : public Lock {
public:
    struct Row {
        Condition needs;
        Step onSolve;
        Step finish;
    };

    struct Hand {
        const char* name;
        /// Its rotation is the pointer's angle plus this, so it is drawn pointing that many degrees short of 3 o'clock.
        int offset;
    };
    static constexpr std::array<Hand, 2> hands{{{"bigneedle", 70}, {"smallneedle", 260}}};

    explicit ClockHandsPuzzle(const Row& row);

private:
    void startfun() override;
    void turn(size_t hand, QPointF pointer);
    void letGo(size_t hand);

    std::array<bool, hands.size()> counted_{};
};

} // namespace pindle
