// The window of the sun's cabinet, which shows each pane faintly until it is set.
#pragma once

#include "room/cue.h"

namespace pindle::level9 {

/// Shows the pane in full. The cabinet must be on its first frame.
Step lightPane(Item pane);
Condition allPanesPlaced();

} // namespace pindle::level9
