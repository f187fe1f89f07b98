/*
 * Lets the rhythm judge each press after that button's picture has stepped; a wrong press restarts
 * the rhythm and returns all pictures to frame 1.
 */
#include "puzzles/count_sequence_lock.h"

namespace pindle {

void CountSequenceLock::startfun()
{
    wireAll("s", buttonCount_, On::press, [this](int button) { click_fun(button); });
}

void CountSequenceLock::click_fun(int button)
{
    child("s", button).nextFrame();
    // Without the precondition, a press of button 1 counts as wrong and never reaches the rhythm.
    const Rhythm::Press press = button == 1 && !isAllowed() ? Rhythm::Press::wrong : rhythm_.press(button);
    if (press == Rhythm::Press::completes) {
        solve();
    } else if (press == Rhythm::Press::wrong) {
        rhythm_.restart();
        for (int number = 1; number <= buttonCount_; ++number)
            child("s", number).gotoAndStop(1);
    }
}

} // namespace pindle
