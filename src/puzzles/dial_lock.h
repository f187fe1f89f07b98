// A row of dials, each stepped by a tap, that opens on the tap that leaves every dial on its target.
#pragma once

#include "puzzles/lock.h"

namespace pindle {

class DialLock : public Lock {
public:
    struct Row {
        std::string prefix = "s";
        On event = On::press;
        /// How many positions each dial has. The last number holds for all further dials.
        std::vector<int> positions;
        std::vector<int> targets; ///< Positions are frames, counted from 1.
        Life life;
    };

    explicit DialLock(Row row) : Lock(row.life), row_(std::move(row)) {}

    const Row& row() const { return row_; }

private:
    void startfun() override;
    void click_fun(int dial);

    Row row_;
};

/// The life of the dial locks of levels 1, 3 and 4, whose finish begins by setting their guard flag.
Lock::Life guardedBy(Flag guard, const Condition& needs, const Step& finish);

} // namespace pindle
