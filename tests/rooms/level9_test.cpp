// What is special to the last level: two overviews that are made afresh at every switch, and the end of the game.
#include "support/walkthrough_fixture.h"

namespace pindle {
namespace {

class Level9 : public WalkthroughFixture<9> {
protected:
    // Must start from the library's overview, where next_btt shows. Going over and back rebuilds
    // that overview from what the room remembers, which is what the tests then check.
    void leaveLibraryAndReturn() { play("tap next_btt\nwait 100\ntap prev_btt\nwait 100"); }
    // The same from the other side, starting in the conservatory's overview, where prev_btt shows.
    void leaveConservatoryAndReturn() { play("tap prev_btt\nwait 100\ntap next_btt\nwait 100"); }
    // Refers into the clip itself, so read it at once: a switch between the overviews makes their
    // clips afresh.
    const Geometry& geometryOf(std::string_view path) { return playtest().hands.clip(path).geometry; }
};

// The locks refuse in two ways. The dials of sov2 and sov3 are turned through a whole code and
// their cupboards must stay at frame 1, while sov4 and sov5 must not turn at all. Zoom views of
// the library are left by back_btn, those of the conservatory by pback_btn.
TEST_F(Level9, NoLockOpensBeforeItsClueIsSeen)
{
    play(R"(level 9
            tap hit5
            wait 1000
            repeat 2 tap sov2.s1
            repeat 3 tap sov2.s2
            tap sov2.s4
            wait 400
            expect frame cup2 1
            expect hidden next_btt
            tap back_btn
            wait 500
            tap next_btt
            tap hit4
            wait 1000
            tap sov4.s1
            expect frame sov4.s1 1
            expect hidden prev_btt
            tap pback_btn
            wait 500
            tap hit5
            wait 1000
            tap sov5.s1
            expect frame sov5.s1 1
            tap pback_btn
            wait 500
            tap hit6
            wait 1000
            repeat 3 tap sov3.s1
            repeat 7 tap sov3.s2
            repeat 5 tap sov3.s3
            repeat 4 tap sov3.s4
            wait 400
            expect frame cu3 1
            expect interstitials 0)");
}

// Closing the panel with the bulb inside must keep the box, at frame 2 and ready to open again.
// Once thing6 is taken, stobj2 has to be gone as soon as the panel is closed.
TEST_F(Level9, TheSeedBoxIsKeptUntilTheBulbIsTaken)
{
    walkTo("tap thing6");
    play(R"(tap close2
            wait 500
            expect frame obj2 2
            tap stobj2
            wait 500
            tap thing6
            tap close2
            expect hidden stobj2)");
}

TEST_F(Level9, TheLibraryComesBackAsItWasLeft)
{
    walkTo("tap thing12");
    // The switch should meet a mixture: rightDrawer tapped once more, thing12 left where it is and
    // stobj11 just put in place. A rebuild that reset everything, or finished everything, would
    // fail some of the checks below.
    play(R"(tap rightDrawer.zs1
            tap back_btn
            wait 500
            tap hit4
            wait 1000
            tap stobj11
            tap hitstobj7
            tap back_btn
            wait 500)");
    leaveLibraryAndReturn();
    play(R"(expect frame fl1 2
            expect frame cup1 2
            expect frame cup2 2
            expect frame place2 17
            expect frame leftDrawer 2
            expect frame rightDrawer 1
            expect hidden hitstobj2
            expect hidden thing1
            expect hidden thing11
            expect hidden thing3
            expect shown thing12)");
    // The piece just placed must be fully opaque after the rebuild, while cc.s10, which has not
    // been placed, stays faint.
    EXPECT_EQ(geometryOf("cc.s11").alpha, 1);
    EXPECT_LT(geometryOf("cc.s10").alpha, 0.5);
}

TEST_F(Level9, TheConservatoryComesBackAsItWasLeft)
{
    // The meadow door is shut on its pane, and the urn is left while its flower is still growing.
    walkTo("tap thing15");
    play(R"(tap cu2.zs1
            tap pback_btn
            wait 500
            tap hit2
            wait 1000
            tap stobj6
            tap hitstobj4
            tap pback_btn
            wait 500)");
    leaveConservatoryAndReturn();
    // place4 stands at its last frame at once, since growth cut short by leaving is finished in
    // the rebuilt view. The tap on cu2.zs1 then opens the door again, and thing15 must still be
    // there to take.
    play(R"(expect frame place4 50
            expect frame cu1 2
            expect hidden thing14
            expect frame cu2 3
            expect frame cu3 1
            tap hit5
            wait 1000
            tap cu2.zs1
            tap thing15
            tap pback_btn
            wait 500
            tap hit2
            wait 1000)");

    // The dragonfly's door falls to again if the cloth was not lifted, and stays open once it was.
    skipTo("wait 1700");
    // The test taps once where the walkthrough taps twice, so the door is left with the cloth in
    // place and comes back at frame 2. After both taps it comes back at frame 4, with thing17 in
    // sight.
    walkTo("repeat 2 tap cu4.zs1");
    play("tap cu4.zs1\ntap pback_btn\nwait 500");
    leaveConservatoryAndReturn();
    play("expect frame cu4 2\ntap hit7\nwait 1000\nrepeat 2 tap cu4.zs1\ntap pback_btn\nwait 500");
    leaveConservatoryAndReturn();
    play("expect frame cu4 4\nexpect shown thing17");
}

// The scale of 14 confirms that the walk stopped inside the window's zoom view. After the rebuild
// hitstobj7 must stay hidden, or the full window would offer to take pieces again.
TEST_F(Level9, TheFullWindowStaysFull)
{
    walkTo("# The clockwork shuffles them");
    EXPECT_EQ(geometryOf("baseImage").scaleX, 14);
    play("tap back_btn\nwait 500");
    leaveLibraryAndReturn();
    play("expect shown sov6\nexpect hidden hitstobj7");
}

// The overview is rebuilt just after the window lights up, and the walkthrough must still be able
// to finish. A scale of 3 shows that the key is met in a wider zoom view. The score is read from
// what was flushed to the store, where a missing entry would read as 0 and fail.
TEST_F(Level9, TheSunKeyWaitsInAWiderViewAndItsWinIsStored)
{
    walkTo("# The window lights up");
    leaveLibraryAndReturn();
    walkTo("tap back_btn");
    EXPECT_EQ(geometryOf("baseImage").scaleX, 3);
    play("tap back_btn");
    walkTo("expect interstitials");
    EXPECT_GT(playtest().store.flushed.value("gameScore9").toInt(), 0);
}

// back_btn has to vanish at once when the key is used, so the player cannot leave during the 1200
// ms before scorepage.
TEST_F(Level9, TheDoorOpensFromTheWideViewOfTheCabinetToo)
{
    walkTo("tap thing9");
    play("tap thing9\ntap stobj9\ntap hitstobj3\nexpect hidden back_btn\nwait 1200\nexpect screen scorepage");
}

} // namespace
} // namespace pindle
