/*
 * One set of press handlers serves both phases. Until the second-phase flag is set, presses flip
 * switches and compare their frames with the row; after that they feed the rhythm, whose
 * completion solves the lock.
 */
#include "puzzles/switch_lock.h"

namespace pindle {

// The base copies its parts before the row is moved, and the rhythm reads row_, which is declared
// before it.
SwitchLock::SwitchLock(Row row)
    : Lock({.needs = row.needs, .asksForInterstitial = false, .finish = row.finish}), row_(std::move(row)),
      rhythm_(row_.runs)
{
}

void SwitchLock::startfun()
{
    wireAll("s", int(row_.positions.size()), On::press, [this](int number) {
        if (cue().room.isSet(row_.secondPhase))
            beat(number);
        else
            flip(number);
    });
}

void SwitchLock::flip(int number)
{
    Clip& flipped = child("s", number);
    flipped.gotoAndStop(flipped.currentFrame() == 1 ? 2 : 1);
    for (size_t index = 0; index < row_.positions.size(); ++index) {
        if (child("s", int(index) + 1).currentFrame() != row_.positions[index])
            return;
    }
    // If the precondition fails here, it is tested again when later flips bring the switches right
    // once more.
    if (isAllowed()) {
        cue().room.set(row_.secondPhase);
        cue().room.interAdFun();
    }
}

void SwitchLock::beat(int number)
{
    child("s", number).child("s").gotoAndStop(2);
    if (rhythm_.press(number) == Rhythm::Press::completes)
        solve();
}

} // namespace pindle
