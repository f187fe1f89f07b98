// Two-position switches `s1` …, worked in two phases: first set to a position, then pressed in a rhythm.
#pragma once

#include "puzzles/lock.h"
#include "puzzles/rhythm.h"

namespace pindle {

/// The precondition is tested with the positions, and the interstitial is asked for as they come right. In the second
/// phase the switches no longer move, and each press lights its switch's lamp `s` for good.
class SwitchLock : public Lock {
public:
    struct Row {
        std::vector<int> positions; ///< The frame that each switch must show.
        Flag secondPhase;
        std::vector<int> runs; ///< How often each switch is then pressed.
        Condition needs;
        Step finish;
    };

    explicit SwitchLock(Row row);

    const Row& row() const { return row_; }
    const Rhythm& rhythm() const { return rhythm_; }

private:
    void startfun() override;
    void flip(int number);
    void beat(int number);

    Row row_;
    Rhythm rhythm_;
};

} // namespace pindle
