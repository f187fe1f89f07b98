// One-shot and repeating timers on the stage's clock.
#pragma once

#include "display/time.h"

#include <map>
#include <optional>

namespace pindle {

/// Never 0, so 0 can stand for "no timer".
using TimerId = int;

class Timers {
public:
    explicit Timers(const Duration& now) : now_(now) {}

    TimerId after(Duration delay, Action action);
    TimerId every(Duration period, Action action);
    /// Does nothing for a timer that has fired or been cancelled.
    void cancel(TimerId id);

    std::optional<Duration> nextDue() const;
    /// Fires all that are due, in the order in which they were set, those set meanwhile included.
    void fireDue();

private:
    struct Timer {
        Duration period; ///< Zero for a one-shot.
        Action action;
    };

    const Duration& now_;
    std::map<std::pair<Duration, TimerId>, Timer> pending_;
    TimerId lastId_ = 0;
};

} // namespace pindle
