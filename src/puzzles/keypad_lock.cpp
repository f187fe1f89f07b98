#include "puzzles/keypad_lock.h"

namespace pindle {
namespace {

/// The display shows no more digits than this: older ones scroll out. It is longer than any code, so a display that
/// has scrolled never matches.
constexpr int displayLength = 10;

/// A key with a second frame shows it for as long as it is held down.
void givePressedLook(Clip& key)
{
    if (key.totalFrames() < 2)
        return;
    key.handlers.attach(On::press, "look", [&key] { key.gotoAndStop(2); });
    for (const On event : {On::release, On::out})
        key.handlers.attach(event, "look", [&key] { key.gotoAndStop(1); });
}

} // namespace

KeypadLock::KeypadLock(Row row)
    : Lock({.arming = 0ms, .needs = row.needs, .finishDelay = 0ms, .finish = row.finish}), row_(std::move(row))
{
}

void KeypadLock::startfun()
{
    for (int digit = row_.hasZero ? 0 : 1; digit <= 9; ++digit)
        wireKey(digit, [this, digit] { s1_fun(digit); });
    wireKey(clearKey, [this] { child("txt").setText({}); });
    child("p", clearKey).showsHandCursor = row_.clearKeyShowsHand;
}

void KeypadLock::wireKey(int number, Action action)
{
    Clip& key = child("p", number);
    wire(key, On::click, std::move(action));
    givePressedLook(key);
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
