/*
 * Keeps timers sorted by due time and then by id, so the front is next and ties fire in the order
 * set.
 */
#include "display/timers.h"

namespace pindle {

TimerId Timers::after(Duration delay, Action action)
{
    pending_[{now_ + delay, ++lastId_}] = {0ms, std::move(action)};
    return lastId_;
}

TimerId Timers::every(Duration period, Action action)
{
    // A period of zero is stored like a one-shot and fires once.
    pending_[{now_ + period, ++lastId_}] = {period, std::move(action)};
    return lastId_;
}

void Timers::cancel(TimerId id)
{
    std::erase_if(pending_, [id](const auto& entry) { return entry.first.second == id; });
}

std::optional<Duration> Timers::nextDue() const
{
    return pending_.empty() ? std::nullopt : std::optional(pending_.begin()->first.first);
}

void Timers::fireDue()
{
    while (!pending_.empty() && *nextDue() <= now_) {
        const auto fired = pending_.extract(pending_.begin());
        // A repeat counts from the due time, not from now_, so late firing adds no drift.
        const auto [due, id] = fired.key();
        const Timer& timer = fired.mapped();
        // Set again before it runs, so that it can cancel itself.
        if (timer.period > 0ms)
            pending_[{due + timer.period, id}] = timer;
        timer.action();
    }
}

} // namespace pindle
