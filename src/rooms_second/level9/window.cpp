/*
 * Lights a pane by its item number, so moonPane is child 10, and tells from the placed flags
 * whether the window is full.
 */
#include "rooms_second/level9/window.h"

#include "rooms_second/level9/names.h"

#include <algorithm>

namespace pindle::level9 {

Step lightPane(Item pane)
{
    return [=](const Cue& cue) { cue.at(sunCabinet).child("cc.s", pane.number).geometry.alpha = 1; };
}

Condition allPanesPlaced()
{
    return Condition([](const Cue& cue) {
        return std::ranges::all_of(panes, [&](Item pane) { return cue.room.isSet(placed(pane)); });
    });
}

} // namespace pindle::level9
