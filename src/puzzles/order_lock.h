// Buttons to be pressed in the order of their numbers. Each right press lights one; any other puts them all out.
#pragma once

#include "puzzles/lock.h"

namespace pindle {

/// The precondition is tested at every press. The buttons stay live once it is solved.
class OrderLock : public Lock {
public:
    struct Row {
        std::string prefix = "s";
        int count;
        Life life;
    };

    explicit OrderLock(Row row) : Lock(row.life), row_(std::move(row)) {}

    const Row& row() const { return row_; }

private:
    void startfun() override;
    void click_fun(int button);

    Row row_;
    int expected_ = 1;
};

} // namespace pindle
