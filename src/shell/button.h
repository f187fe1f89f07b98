// How the shell makes a clip a button.
#pragma once

#include "display/clip.h"

namespace pindle {

/// The whole clip is one button, its caption included, and has this one action.
inline void armButton(Clip& button, On event, Handler action)
{
    button.takesChildrenTaps = true;
    button.arm(event, "button", std::move(action));
}

inline void disarmButton(Clip& button, On event)
{
    button.disarm(event, "button");
}

} // namespace pindle
