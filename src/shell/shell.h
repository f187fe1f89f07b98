// The shell as a room sees it. A room finds it among its ancestors; `Main` is the real one.
#pragma once

#include <string_view>

namespace pindle {

constexpr int levelCount = 9;

/// Only a room that is on the stage calls on the shell. The shell retires a room when its screen is left.
class Shell {
public:
    virtual ~Shell() = default;

    /// Starts the level's clock (`tId`, `timerFunc`). Called once by each room object, up to 100 ms after its creation.
    virtual void startClock(int level) = 0;
    /// Shows or hides `ophide`, the cover over the options button.
    virtual void showOphide(bool shown) = 0;
    virtual void interAdFun() = 0;

    // The steps of a win, in their order.

    virtual void hideOptions() = 0;
    virtual void scoreFunc(int level) = 0;
    /// Not called after the last level.
    virtual void incFunc() = 0;
    /// "escapepage", or "scorepage" after the last level.
    virtual void showScreen(std::string_view label) = 0;

    /// Chooses the face of the sound button in a room's own options panel. Nothing sets it.
    bool mv = false;
};

} // namespace pindle
