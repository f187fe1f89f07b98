// What is special to level 2 and its engine, played by taps and waits.
#include "support/walkthrough_fixture.h"

namespace pindle {
namespace {

class Level2 : public WalkthroughFixture<2> {
protected:
    // The path starts at the room, so the text can be read while the panel is closed too.
    QString display() { return playtest().room().child("panel2_mc.phone_mc.ph_mc.p_mc.txt").text(); }
};

// Each dial takes one tap more than its digit, so 5 needs 6.
const std::string dial5792 = "repeat 6 tap n1\nrepeat 8 tap n2\nrepeat 10 tap n3\nrepeat 3 tap n4\n";
// Each count is the letter's place in the alphabet: D 4, O 15, C 3, K 11.
const std::string dialDock = "repeat 4 tap n1\nrepeat 15 tap n2\nrepeat 3 tap n3\nrepeat 11 tap n4\n";

TEST_F(Level2, ALockSolvedBeforeItsClueStaysInertUntilItsSceneIsEnteredAgain)
{
    // Without the clue the solved lock asks for its interstitial but stays in s5, and n1 keeps
    // frame 7 from its six taps. After the visit to hit8 the dials start afresh, so the same taps
    // solve them again and now lead to s3.
    play("level 2\ntap hit1\ntap zhit1_mc\n" + dial5792 + R"(
        wait 500
        expect frame bgClip s5
        expect interstitials 1
        tap n1
        expect frame n1 7
        tap bck_btn
        expect frame bgClip s1
        expect hidden bck_btn
        tap hit8
        tap bck_btn
        tap hit1
        tap zhit1_mc
    )" + dial5792 +
         R"(
        wait 100
        expect frame bgClip s3
    )");
}

TEST_F(Level2, EveryViewShowsTheFurnitureAsItWasLeft)
{
    walkTo("# The net lifts");
    // fish1_mc and drw1_mc are the room's own views of what hit3 shows closer as fish_mc and
    // drw_mc. An item taken in a close view must be gone from the room as well.
    play(R"(
        expect frame drw1_mc.open1_mc 2
        expect hidden drw1_mc.open1_mc.item
        expect hidden stobj1
        expect hidden stobj2
        expect hidden thinks8
        expect frame fish1_mc 1
        # Leaving while the net is still rising loses nothing.
        tap hit5
        tap obj2
        tap fish_hit
        tap bck_btn
        expect shown fish1_mc.item
        tap hit3
        expect frame fish_mc 3
        expect frame drw_mc.open_mc 2
        expect hidden thinks3
        tap bck_btn
        tap hit5
        expect hidden fish_hit
        tap thinks10
        wait 500
        tap bck_btn
        expect hidden fish1_mc.item
        tap hit3
        tap obj1
        tap drw1_hit
        tap bck_btn
        expect shown stobj5
        tap hit3
        tap thinks5
        tap bck_btn
        expect hidden stobj5
    )");
}

TEST_F(Level2, ARowFiresFromAnyTargetButOnlyInItsOwnScene)
{
    walkTo("# The net lifts");
    // obj8 is refused behind hit5 and works behind hit3, where it opens open_mc although the tap
    // was on drw1_hit.
    play(R"(
        tap hit5
        tap obj8
        tap fish_hit
        expect shown obj8
        tap bck_btn
        tap hit3
        tap drw1_hit
        expect hidden obj8
        expect frame draw_c.open_mc 2
        expect frame draw_c.open1_mc 1
        # The basket's row has no scene.
        tap obj3
        tap drw1_hit
        wait 300
        expect hidden obj3
        expect frame bket_mc 4
    )");
}

TEST_F(Level2, OnePanelOpensAtATimeAndClosingItKeepsTheHeldItem)
{
    walkTo("# The scissors cut");
    // While the panel of obj7 is open, the tap on obj10 opens nothing. obj3 is still held after
    // close3, so dkey_hit takes it without a new pick.
    play(R"(
        tap obj7
        expect hidden obj7
        tap obj10
        expect shown obj10
        tap obj3
        tap close3
        expect frame obj7 1
        tap hit2
        tap dkey_hit
        expect hidden obj3
        # The basket stays in the bar while the key is in it.
        tap obj10
        tap close1
        expect shown obj10
        expect frame obj10 4
    )");
}

TEST_F(Level2, ABasketCutInTheAquariumIsSeenToBeCutAllTheWayIntoTheBar)
{
    walkTo("# The net lifts");
    // The cut shows as frame 2 and must outlast the rise of the net. In the bar the cut basket is
    // at frame 4, and its panel lets thinks4 be taken.
    play(R"(
        tap hit5
        expect frame basket 1
        tap obj3
        tap fish_hit
        expect hidden obj3
        expect frame basket 2
        tap obj2
        tap fish_hit
        wait 300
        expect frame basket 2
        tap thinks10
        expect frame obj10 4
        tap obj10
        tap thinks4
    )");
}

TEST_F(Level2, ABookUsedUpWhileItsPanelIsOpenDoesNotComeBack)
{
    walkTo("tap zhit4_mc");
    // The panel opens right after the last dial tap, before the solved lock has used up obj7.
    // Closing it would normally put obj7 back in the bar.
    play("tap zhit4_mc\n" + dialDock + R"(
        tap obj7
        wait 100
        tap close3
        expect hidden obj7
        expect frame bgClip s11
    )");
}

TEST_F(Level2, ThePhoneNeedsTheCardAndItsPanelClosesAtEveryStage)
{
    walkTo("# The purse holds");
    // The icon obj9 keeps the phone's stage: frame 2 before obj5 is used, 4 after it, and 5 once
    // the call has gone through.
    play(R"(
        tap obj9
        tap phone_mc
        tap close2
        expect frame obj9 2
        tap obj9
        tap obj5
        tap phone_mc
        # The keypad is not there yet.
        tap close2
        expect frame obj9 4
        wait 300
        tap obj9
        tap p9
        repeat 2 tap p1
        expect frame phone_mc 4
    )");
    EXPECT_EQ(display(), "911");
    play("tap close2");
    // Closing the panel clears the digits, so the next 911 starts from an empty display.
    EXPECT_EQ(display(), "");
    // The first 911 left the phone at frame 4. The same digits get through now that thinks6 has
    // been taken from the purse.
    play(R"(
        tap obj11
        tap purse_mc
        tap thinks6
        tap close4
        tap obj9
        tap p9
        repeat 2 tap p1
        # The keypad has gone, so there is no second call.
        expect hidden p9
        tap close2
        expect frame obj9 5
        wait 2400
        expect screen escapepage
    )");
}

} // namespace
} // namespace pindle
