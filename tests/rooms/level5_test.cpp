// What is special to the guest room: scenes that are made afresh around items and panels that last.
#include "support/walkthrough_fixture.h"

namespace pindle {
namespace {

using Level5 = WalkthroughFixture<5>;

// bgClip must still be at the lock's own view 400 ms after the last dial, since a lock that opened
// would have moved on by then. The look behind hit1 between the two tries must not open the second
// lock.
TEST_F(Level5, EachCodeWaitsForItsOwnClue)
{
    play(R"(level 5
            tap hit3
            tap zss1
            repeat 5 tap a1
            repeat 4 tap a2
            repeat 9 tap a3
            repeat 7 tap a4
            wait 400
            expect frame bgClip zoom4
            repeat 2 tap back_btn
            tap hit1
            tap back_btn
            tap hit4
            tap zss2
            repeat 5 tap n1
            repeat 9 tap n2
            repeat 7 tap n3
            wait 400
            expect frame bgClip zoom6
            expect interstitials 0)");
}

// The walk stops in front of the 700 ms wait, so back is tapped while the drawer is still moving.
// Its view is then made anew, and thing1 must be there to take while the drawer's hot spots and
// thing2 stay hidden.
TEST_F(Level5, LeavingWhileADrawerOpensLosesNothing)
{
    walkTo("wait 700");
    play(R"(tap back_btn
            tap hit1
            wait 700
            tap back_btn
            tap hit4
            expect hidden hitstobj1
            expect hidden zss2
            expect hidden thing2
            tap thing1
            expect shown stobj1)");
}

// The cord is left lying in its closer view and taken from the one behind hit9. The second line
// then looks in the main view and behind hit4, because either could offer it again when it is
// rebuilt.
TEST_F(Level5, TheCordIsOfferedInTheWiderViewsTooButOnlyOnce)
{
    walkTo("tap thing1");
    play("tap back_btn\ntap hit9\ntap thing1\nexpect shown stobj1");
    play("tap back_btn\nexpect hidden thing1\ntap hit4\nexpect hidden thing1");
}

// Only 100 ms pass before the view is left, so on return the bed must stand at its final frame 13
// at once. stobj5 is then offered to the spot already used and must stay in the bar, and thing4
// must be free to take.
TEST_F(Level5, TheWinchComesBackClearOfTheStickAndTakesNothingMore)
{
    walkTo("tap hitstobj2");
    play(R"(tap hitstobj2
            wait 100
            tap back_btn
            tap hit5
            expect frame bed 13
            tap stobj5
            tap hitstobj2
            expect shown stobj5
            tap thing4
            expect shown stobj4)");
}

TEST_F(Level5, IconsFollowWhatWasDoneInTheirPanels)
{
    // The look names a clip inside the icon and its frame, so "stobj2" with "obj5 4" becomes
    // "expect frame stobj2.obj5 4". Tapping the icon reopens the panel, which lets the next step
    // go on inside it.
    const auto closeAndReopen = [this](const std::string& button, const std::string& icon, const std::string& look) {
        play("tap " + button + "\nwait 600\nexpect frame " + icon + "." + look + "\ntap " + icon + "\nwait 600");
    };
    walkTo("tap thing9");
    closeAndReopen("close2_mc", "stobj2", "obj5 4");
    play("tap thing9");

    walkTo("tap stobj5");
    // The cord is no use before the hook.
    play("tap stobj1\ntap hitstobj6\nexpect shown stobj1");
    closeAndReopen("close1_mc", "stobj4", "obj4 1");
    // Each step moves the icon on: stobj5 brings it to frame 2, stobj1 to 3 and the tap on hits to
    // 5. The earlier check at frame 1 shows that the refused cord changed nothing.
    play("tap stobj5\ntap hitstobj6");
    closeAndReopen("close1_mc", "stobj4", "obj4 2");
    play("tap stobj1\ntap hitstobj7");
    closeAndReopen("close1_mc", "stobj4", "obj4 3");
    play("tap hits\nwait 400");
    closeAndReopen("close1_mc", "stobj4", "obj4 5");
}

// A tap on the barred door must leave the room on screen even after 1000 ms. Once stobj10 is used,
// win.hoist is read in two views, since each is made afresh and has to be set to frame 40 again.
TEST_F(Level5, TheDoorIsBarredUntilTheRingIsPulledAndThenStandsOpenInEveryView)
{
    walkTo("tap hit7");
    play(R"(tap hit9
            wait 1000
            expect screen addlevel
            tap back_btn
            tap hit7
            tap stobj10
            tap hitstobj5
            tap back_btn
            expect frame win.hoist 40
            tap hit5
            expect frame win.hoist 40)");
}

} // namespace
} // namespace pindle
