// What is special to the workshop: its gates, its two drawers of one name, and delays that run on out of sight.
#include "support/walkthrough_fixture.h"

namespace pindle {
namespace {

// Taps serve as checks here too, because a tap on something out of reach throws a PlayError and
// fails the test.
class Level3 : public WalkthroughFixture<3> {
protected:
    // The back button acts 100 ms after its tap. Without the wait, the next command would still
    // meet the scene that is being left.
    void goBack() { play("tap back_btn\n wait 100"); }
};

TEST_F(Level3, ALockIgnoresItsCodeUntilItsClueHasBeenFound)
{
    // The way leads from the main view to a lock and the scene is the one that holds it. The turns
    // are taps per dial, in dial order, and stepsBack is how often goBack must run to reach pg1
    // again.
    struct Guess {
        std::string way, scene;
        std::vector<int> turns;
        int stepsBack;
    };
    const Guess guesses[] = {{"tap hit2\n tap hits1", "s3", {1, 3, 6, 7}, 1},
                             {"tap hit6\n tap hits3", "s9", {1, 19, 1, 8}, 2},
                             {"tap hit8\n tap left1.hit\n tap hit_mc\n tap hits4", "s12", {3, 2, 5, 1}, 3}};
    play("level 3");
    for (const Guess& guess : guesses) {
        SCOPED_TRACE(guess.scene);
        play(guess.way + "\n wait 400");
        // Dials are numbered from 1, so the first guess plays "repeat 1 tap lock.s1", "repeat 3
        // tap lock.s2" and so on up to lock.s4.
        for (int dial = 1; const int turns : guess.turns)
            play("repeat " + std::to_string(turns) + " tap lock.s" + std::to_string(dial++));
        // The 200 ms give a lock that did open time to change the scene, so a frame that stays put
        // means the code was ignored.
        play("wait 200\n expect frame bgClip " + guess.scene);
        for (int step = 0; step < guess.stepsBack; ++step)
            goBack();
        play("expect frame bgClip pg1");
    }
    play("expect interstitials 0");
}

// goBack lets only 100 ms of the key's delay pass in its own scene. The rest runs out in the main
// view, where a change meant for draw1 must not reach table.draw1.
TEST_F(Level3, LeavingWhileTheKeyTurnsOpensOnlyTheKeysDrawer)
{
    play("level 3\n tap hit5\n tap book1.hit\n tap object5");
    goBack();
    play("tap hit7\n tap obj5\n tap draw1.hit");
    goBack();
    play(R"(wait 300
            expect frame table.draw1 1
            tap hit8
            expect frame table.draw1 1
            expect frame table.draw2 3
            tap hits7
            tap draw1.object6)");
}

TEST_F(Level3, ComingBackWhileTheKeyTurnsFindsTheDrawerOpen)
{
    walkTo("tap table.draw1.hit");
    play("tap table.draw1.hit");
    goBack();
    play("tap hit7\n wait 300\n tap object6");
}

// obj7 is offered before its turn and must leave broom_mc at frame 2. Closing the panel straight
// after a piece makes the 600 ms run unseen, and the icon obj2 then tells how far the broom has
// come: frames 2, 5, 6 and 8.
TEST_F(Level3, TheBroomTakesItsPiecesInOrderAndGoesOnBehindAClosedPanel)
{
    walkTo("tap obj9");
    play(R"(tap obj7
            tap hitm1
            expect frame broom_mc 2
            tap obj9
            tap hitm1
            tap close1
            expect frame obj2 2
            wait 600
            tap obj2
            tap obj12
            tap hitl_mc
            tap close1
            expect frame obj2 5
            tap obj2
            tap obj7
            tap hitl_mc
            tap close1
            expect frame obj2 6
            tap obj2
            tap obj12
            tap lasthit
            wait 300
            tap close1
            expect frame obj2 8
            expect shown obj2)");
}

// The waits add up to exactly 1000 ms from the tap on the safe: 100 for goBack, 200, 100 for
// goBack, 590 and 10. At 990 the main view still shows, and at 1000 the end scene does.
TEST_F(Level3, TheSafeOpensAndEndsTheLevelWhereverThePlayerHasGone)
{
    walkTo("tap safe.hitj1");
    play("tap safe.hitj1");
    goBack();
    play(R"(wait 200
            expect hidden obj13
            tap hit10
            expect frame safe 3
            expect frame sh1 2
            expect frame sh2 2)");
    goBack();
    play(R"(wait 590
            expect frame bgClip pg1
            wait 10
            expect frame bgClip end
            wait 400
            expect screen escapepage)");
}

} // namespace
} // namespace pindle
