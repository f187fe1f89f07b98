// The dialog with which the back key asks whether to leave. It pauses and blocks nothing.
#pragma once

#include "display/clip.h"

namespace pindle {

/// Shows the dialog, whole even if it was fading, and arms its buttons.
void showExitDialog(Clip& dialog, Action onYes);

} // namespace pindle
