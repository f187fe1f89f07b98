#include "puzzles/keypad_lock.h"

namespace pindle {
namespace {

/// The display shows no more digits than this: older ones scroll out. It is longer than any code, so a display that
/// has scrolled never matches.
constexpr int displayLength = 10;

} // namespace

KeypadLock::KeypadLock(Row row)
    : Lock({.arming = 0ms, .needs = row.needs, .finishDelay = 0ms, .finish = row.finish}), row_(std::move(row))
{
}

void KeypadLock::startfun()
{
    for (int digit = row_.hasZero ? 0 : 1; digit <= 9; ++digit)
        wire(child("p", digit), On::click, [this, digit] { s1_fun(digit); });
    wire(child("p", clearKey), On::click, [this] { child("txt").setText({}); });
}

void KeypadLock::s1_fun(int digit)
{
    Clip& display = child("txt");
    display.setText((display.text() + QString::number(digit)).right(displayLength));
    if (display.text() == row_.code && isAllowed()) {
        makeInert();
        solve();
    }
}

} // namespace pindle
