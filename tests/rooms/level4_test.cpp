// What is special to the parlour: its locks wait for their clues, and its delays run on wherever the player goes.
#include "support/walkthrough_fixture.h"

namespace pindle {
namespace {

using Level4 = WalkthroughFixture<4>;

TEST_F(Level4, ALockIgnoresItsCodeUntilItsClueHasBeenFound)
{
    struct Guess {
        std::string way, scene;
        std::vector<int> turns;
    };
    // The number of dials follows the length of the list. The lock in s8 has two, so {6, 9} plays
    // "repeat 6 tap lock.s1" and "repeat 9 tap lock.s2".
    const Guess guesses[] = {{"tap hit11\ntap hits1", "s4", {6, 2, 3, 7}},
                             {"tap hit4\ntap hits5", "s8", {6, 9}},
                             {"tap hit8\ntap hits7", "s13", {2, 7, 6, 4}}};
    play("level 4");
    for (const Guess& guess : guesses) {
        SCOPED_TRACE(guess.scene);
        play(guess.way + "\nwait 400");
        for (int dial = 1; const int turns : guess.turns)
            play("repeat " + std::to_string(turns) + " tap lock.s" + std::to_string(dial++));
        play("wait 200\nexpect frame bgClip " + guess.scene);
        // Each lock lies two taps deep, so two steps back are needed before the next guess can
        // start from the main view.
        play("tap back_btn\nwait 200\ntap back_btn\nwait 200");
    }
    play("expect interstitials 0");
}

// Back is tapped with no wait after the door, so the door opens out of its own view. object2 is
// then taken in the main view, and the closer view behind hit2 must show the door at frame 3
// without offering the item again.
TEST_F(Level4, ADoorLeftWhileItsKeyTurnsOpensInTheMainViewAndOffersItsItemThere)
{
    walkTo("tap door1.hit");
    play(R"(tap door1.hit
            tap back_btn
            wait 400
            expect frame bgClip pg1
            expect hidden vase_mc.object1
            tap object2
            tap hit2
            expect frame cupboard_mc.door1 3
            expect hidden object2)");
}

// The panel shuts right after the second tap, so the 700 ms of loading pass unseen. Opening and
// closing it again must leave obj12 in the bar at frame 4. Only once object13 is taken does
// closing remove obj12 and leave obj13.
TEST_F(Level4, TheChargerLoadsBehindAClosedPanelAndStaysUntilItIsEmptied)
{
    walkTo("tap charger");
    play(R"(repeat 2 tap charger
            tap close7
            wait 700
            expect interstitials 7
            tap obj12
            tap close7
            expect frame obj12 4
            tap obj12
            tap object13
            tap close7
            expect hidden obj12
            expect shown obj13)");
}

// The last key is followed at once by close2 and hit1, so the call runs on in another view. It
// takes 4000 ms: s1 still shows after 3900, the end scene 100 later, and escapepage after a
// further 400.
TEST_F(Level4, ThePhoneWakesAndRingsBehindAClosedPanel)
{
    walkTo("wait 2100");
    play(R"(tap close2
            wait 2000
            tap obj4
            tap close2
            expect frame obj4 4
            tap obj4
            tap keypad.p0
            tap keypad.p10
            tap keypad.p9
            repeat 2 tap keypad.p1
            tap close2
            tap hit1
            wait 3900
            expect frame bgClip s1
            wait 100
            expect frame bgClip end
            wait 400
            expect screen escapepage)");
}

// Sliding off p9 with the button still down must already put it back to frame 1, without waiting
// for the release. The full tap on p8 then checks that a released key does not stay pressed
// either.
TEST_F(Level4, APhoneKeyLooksPressedOnlyWhileItIsHeld)
{
    walkTo("tap keypad.p9");
    play(R"(move keypad.p9
            press
            expect frame keypad.p9 2
            move keypad.p8
            expect frame keypad.p9 1
            release
            tap keypad.p8
            expect frame keypad.p8 1)");
}

} // namespace
} // namespace pindle
