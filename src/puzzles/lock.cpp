/*
 * Runs a lock from creation to finish. created() calls startfun(), at once or after the arming
 * delay; the subclass wires its controls there and calls solve() when its own test passes. solve()
 * neither tests the precondition nor disarms the controls, so a subclass that needs either does it
 * first.
 */
#include "puzzles/lock.h"

namespace pindle {

void Lock::created()
{
    if (life_.arming > 0ms)
        delay(life_.arming, [this] { startfun(); });
    else
        startfun();
}

void Lock::wire(Clip& control, On event, Action action)
{
    // Held weakly, so makeInert() can skip a clip that has gone.
    controls_.emplace_back(control.weak_from_this(), event);
    control.takesChildrenTaps = true;
    control.arm(event, "lock", [this, action = std::move(action)] {
        // Read at each tap, so setting the guard silences controls that are still armed.
        if (!life_.guard || !cue().room.isSet(*life_.guard))
            action();
    });
}

void Lock::wireAll(std::string_view prefix, int count, On event, const std::function<void(int)>& action)
{
    for (int number = 1; number <= count; ++number)
        wire(child(prefix, number), event, [action, number] { action(number); });
}

void Lock::makeInert()
{
    isInert_ = true;
    for (const auto& [control, event] : controls_) {
        if (const auto clip = control.lock())
            clip->disarm(event, "lock");
    }
}

void Lock::solve()
{
    life_.onSolve(cue());
    if (life_.finishDelay > 0ms) {
        delay(life_.finishDelay, [this] {
            if (isOnStage())
                life_.finish(cue());
        });
    } else {
        life_.finish(cue());
    }
    // Through the room, which is still on the stage even if the finish has just taken the lock off it.
    if (life_.asksForInterstitial)
        cue().room.interAdFun();
}

} // namespace pindle
