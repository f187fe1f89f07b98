// A phone's keypad: digit keys `p<digit>`, the clear key `p10`, and the display `txt`, which must read the code.
#pragma once

#include "puzzles/lock.h"

namespace pindle {

/// It is live from its creation, and its finish runs at once.
class KeypadLock : public Lock {
public:
    struct Row {
        bool hasZero = true;
        /// Keys that are plain clips show the hand cursor on their digits only.
        bool clearKeyShowsHand = true;
        QString code;
        Condition needs;
        Step finish;
    };

    static constexpr int clearKey = 10;

    explicit KeypadLock(Row row);

    const Row& row() const { return row_; }

private:
    void startfun() override;
    void wireKey(int number, Action action);
    void s1_fun(int digit);

    Row row_;
};

} // namespace pindle
