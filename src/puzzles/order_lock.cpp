#include "puzzles/order_lock.h"

namespace pindle {

void OrderLock::startfun()
{
    wireAll(row_.prefix, row_.count, On::press, [this](int button) { click_fun(button); });
}

void OrderLock::click_fun(int button)
{
    if (button != expected_ || !isAllowed()) {
        // The wrong press is not counted as a new first one, even on button 1.
        expected_ = 1;
        for (int number = 1; number <= row_.count; ++number)
            child(row_.prefix, number).gotoAndStop(1);
        return;
    }
    child(row_.prefix, button).gotoAndStop(2);
    if (expected_++ == row_.count)
        solve();
}

} // namespace pindle
