/*
 * Turns the short rows of four kinds of prop into the frame scripts that their base classes take.
 */
#include "rooms_second/props.h"

namespace pindle {

using namespace steps;

namespace {

StagedFixture::Row scriptsOf(const Drawer::Row& row)
{
    // Ungated, clicks go between frames 1 and 2; gated, between 2 and 3, as frame 1 is then the
    // locked one. The toggle flag marks the later frame, which is open in the first case and shut
    // in the second.
    const int earlier = row.gate ? 2 : 1;
    const int later = earlier + 1;
    // The pickups are wired before a restore can move the drawer off their frame.
    return {{1, row.gate ? restore(*row.gate, self, 2) : Step()},
            {2, offerAll(row.offers)},
            {earlier,
             {onClick("toggle", "zs1", {set(row.toggle), showFrame(self, later)}), restore(row.toggle, self, later)}},
            {later, onClick("toggle", "zs1", {clear(row.toggle), showFrame(self, earlier)})}};
}

} // namespace

Container::Container(const Row& row)
    : StagedFixture({{1, onClick("open", row.handle, {row.onOpen, showFrame(self, 2)})}, {2, offerAll(row.offers)}})
{
}

Drawer::Drawer(const Row& row) : StagedFixture(scriptsOf(row)) {}

IconMirror::IconMirror(const Row& row)
    : StagedFixture({{1, onClick("turn", "zs", showFrame(self, 2))}, {2, setLook(row.item, 2)}})
{
}

ExitClip::ExitClip(const Row& row) : OneShotAnimation({.last = row.last, .onLast = {win(), row.then}}) {}

} // namespace pindle
