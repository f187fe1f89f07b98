/*
 * Steps the tapped dial, then compares the dials' frames with their targets, so the frames
 * themselves hold the lock's state.
 */
#include "puzzles/dial_lock.h"

namespace pindle {

void DialLock::startfun()
{
    wireAll(row_.prefix, int(row_.targets.size()), row_.event, [this](int dial) { click_fun(dial); });
}

void DialLock::click_fun(int dial)
{
    // With positions {10}, dial 3 takes index min(3, 1) - 1 = 0, the last entry.
    const int positions = row_.positions[std::min(size_t(dial), row_.positions.size()) - 1];
    Clip& turned = child(row_.prefix, dial);
    turned.gotoAndStop(turned.currentFrame() % positions + 1);

    for (size_t index = 0; index < row_.targets.size(); ++index) {
        if (child(row_.prefix, int(index) + 1).currentFrame() != row_.targets[index])
            return;
    }
    // If refused, the dials stay on target, and the condition is read again only at the next tap
    // that completes the code.
    if (isAllowed()) {
        makeInert();
        solve();
    }
}

Lock::Life guardedBy(Flag guard, const Condition& needs, const Step& finish)
{
    return {
        .arming = 300ms, .guard = guard, .needs = needs, .finishDelay = 100ms, .finish = {steps::set(guard), finish}};
}

} // namespace pindle
