// Buttons `s1` … pressed in runs of fixed lengths. Each press steps its button's picture; a wrong one puts all back.
#pragma once

#include "puzzles/lock.h"
#include "puzzles/rhythm.h"

namespace pindle {

/// The precondition is tested at every press of button 1. The buttons stay live once it is solved.
class CountSequenceLock : public Lock {
public:
    struct Row {
        std::vector<int> runs; ///< How often each button is pressed.
        Life life;
    };

    explicit CountSequenceLock(const Row& row) : Lock(row.life), buttonCount_(int(row.runs.size())), rhythm_(row.runs)
    {
    }

    const Rhythm& rhythm() const { return rhythm_; }

private:
    void startfun() override;
    void click_fun(int button);

    int buttonCount_;
    Rhythm rhythm_;
};

} // namespace pindle
