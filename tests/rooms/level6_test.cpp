// What is special to level 6: its night, its ghosts and its slow clues.
#include "support/walkthrough_fixture.h"

namespace pindle {
namespace {

using Level6 = WalkthroughFixture<6>;

// The lamp swaps the two kinds of dark: before it blhit covers the overview and gloom is hidden in
// the zoom view, and after it the reverse holds. The cage has nothing to wait for and simply goes
// from frame 1 to 2 and back.
TEST_F(Level6, TheGloomKeepsToZoomViewsOnceTheLampIsOn)
{
    play("level 6\ntap hit1\nwait 1000\ntap back_btn\nwait 500\nexpect shown blhit");
    play("tap hit1\nwait 1000\nexpect hidden gloom\ntap zss1");
    play("tap back_btn\nwait 500\nexpect hidden blhit\ntap hit1\nwait 1000\nexpect shown gloom");
    play("tap cage.zs\nexpect frame cage 2\ntap cage.zs\nexpect frame cage 1");
    play("tap back_btn\nwait 500\nexpect hidden gloom");
}

TEST_F(Level6, TheGhostsBoxOpensToAClickOnlyOnceTheLocketHasBeenOpened)
{
    walkTo("tap stobj2");
    play("tap hit9\nwait 1000\ntap box3.zs\nexpect frame box3 1\nexpect hidden ghost1");
    play("tap stobj2\nwait 500\ntap panel2.zs\ntap close2\nwait 500\ntap box3.zs\nexpect frame box3 2");
}

// close3 follows the winding at once, so all 600 ms pass behind the shut panel: the icon is at
// frame 1 after 599 and at 4 one later. The panel is not opened again, so the clock's dials must
// leave box4 shut.
TEST_F(Level6, TheWatchWindsOnBehindItsClosedPanelAndTheClockWaitsUntilItIsRead)
{
    walkTo("tap hitstobj4");
    play("tap hitstobj4\ntap close3\nwait 599\nexpect frame obj3 1\nwait 1\nexpect frame obj3 4");
    play("tap hit8\nwait 1000\nrepeat 9 tap s1\nrepeat 6 tap s2\nrepeat 3 tap s3\ntap s4\nwait 300");
    play("expect frame box4 1");
}

TEST_F(Level6, TakingTheMoonKeyPutsTheFireOut)
{
    walkTo("tap thing8");
    play("expect frame place1 76\ntap thing8\nexpect frame place1 1\nexpect hidden hitstobj1");
}

} // namespace
} // namespace pindle
