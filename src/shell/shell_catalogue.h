// Puts the shell's classes into the library.
#pragma once

#include "display/stage.h"
#include "platform/platform.h"
#include "shell/settings.h"

namespace pindle {

/// Unlike a room's, these classes need the platform, so they are bound when the game starts.
void bindShell(Library& library, Stage& stage, const Platform& platform, const Settings& settings);

} // namespace pindle
