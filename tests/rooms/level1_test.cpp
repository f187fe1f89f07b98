// What level 1 does off the path of its walkthrough: scenes left in mid-action, and what is found on coming back.
#include "support/walkthrough_fixture.h"

namespace pindle {
namespace {

class Level1 : public WalkthroughFixture<1> {
protected:
    // The wait lets the scene change, so that the next tap lands in the view behind.
    void goBack() { play("tap back_btn\n wait 100"); }

    void revisitDog()
    {
        goBack();
        play("tap hits11");
    }
};

TEST_F(Level1, WipingCutShortByTheBackButtonPlaysAgainAndStillOpensTheCup)
{
    walkTo("tap cleancloth.hit");
    // No wait follows the back tap, so the wipe starts in a scene that is already being left. The
    // grime is still there afterwards, and on return the wipe plays by itself with the back button
    // hidden.
    play(R"(tap back_btn
            tap cleancloth.hit
            wait 2000
            expect frame bgClip s4
            expect hidden obj11
            expect shown grime
            tap hits7
            expect hidden back_btn)");
    walkTo("tap object3");
    play("expect shown object3\n expect hidden grime\n expect interstitials 3");
}

TEST_F(Level1, CupStaysShutUntilEveryRosetteHasBeenSeen)
{
    walkTo("tap hit4");
    // Taking hit5 in place of the walkthrough's hit4 leaves one rosette unseen, which is enough to
    // keep the cup shut.
    play("tap hit5");
    walkTo("tap object3");
    play("expect frame s4 10\n expect hidden object3");
}

TEST_F(Level1, DogIsFoundAtTheStageHeHadReached)
{
    walkTo("tap obj14");
    revisitDog();
    // obj16 comes too early here and changes nothing. obj14 moves him on to dog6 and obj16 then to
    // dog7, and each return finds him at the frame he had reached.
    play(R"(expect frame dog1 4
            tap obj16
            tap hitj
            expect frame dog1 4
            tap obj14
            tap hitj
            wait 100
            expect hidden back_btn
            wait 3000)");
    revisitDog();
    play("expect frame dog6 40\n tap obj16\n tap keyhit\n wait 2500");
    revisitDog();
    play("expect frame dog7 71\n tap object15");
    revisitDog();
    play("expect frame dog7 71\n expect hidden object15");
}

TEST_F(Level1, DogSeenFromAfarIsAtTheSameStage)
{
    walkTo("tap hits11");
    play("expect frame dogPicture 1\n tap hits11");
    // Each pose is checked just before the step that ends it. That step is then played, so that
    // the walkthrough can go on to the next.
    for (const auto& [next, pose] : {std::pair{"tap obj14", "2"}, {"tap obj16", "3"}, {"tap object15", "4"}}) {
        walkTo(next);
        goBack();
        play(std::string("expect frame dogPicture ") + pose + "\n tap hits11\n" + next);
    }
    goBack();
    play("expect hidden dogPicture.key");
}

TEST_F(Level1, LidSwingsOpenOnlyOnce)
{
    walkTo("tap toybox.hit");
    play("tap toybox.hit\n expect frame toybox.swing 2\n wait 1000\n expect frame toybox.swing 10");
    goBack();
    // The box is found open with its swing back at frame 1, so the lid does not move again.
    play("tap hits3\n wait 100\n expect frame toybox 2\n expect frame toybox.swing 1");
}

TEST_F(Level1, DogFinishesWhatWasCutShort)
{
    walkTo("tap dog1.hit1");
    play(R"(tap back_btn
            tap dog1.hit1
            wait 2000
            tap hits11
            wait 2000
            tap obj14
            tap hitj
            wait 1700
            # He takes the ball before he has finished asking for it.
            expect hidden back_btn
            tap obj16
            tap keyhit
            wait 2500)");
    revisitDog();
    play("expect shown back_btn\n tap object15");
}

TEST_F(Level1, OvenLeftAsTheDoughGoesInCanBeWorkedFromTheKitchen)
{
    walkTo("tap ovan.hit1");
    play("tap ovan.hit1");
    goBack();
    play("wait 300\n tap hits10\n expect frame ovan 4");
    goBack();
    // Started from the kitchen, the oven still hides the back button for between 1700 and 1800 ms.
    // Frame 6 is the oven with the biscuit taken; the next test finds it at 5 before that.
    play(R"(tap ovanstart1
            wait 1700
            expect hidden back_btn
            wait 100
            expect shown back_btn
            tap object13
            tap hits10
            expect frame ovan 6)");
}

TEST_F(Level1, OvenLeftAsItStartsHasBakedOnReturn)
{
    walkTo("tap ovanstart1");
    play("tap ovanstart1");
    goBack();
    play("wait 1700\n expect shown back_btn\n tap hits10\n expect frame ovan 5\n tap object13");
}

TEST_F(Level1, OvenStartedTwiceGivesOneBiscuitAndTheBackButton)
{
    walkTo("tap ovanstart1");
    // The second start comes at 1550 ms, within the first run, which still gives its biscuit by
    // 1800 ms. The 2000 ms that follow would be long enough for a second run to give another.
    play(R"(tap ovanstart1
            wait 1550
            tap ovanstart1
            wait 250
            tap object13
            wait 2000
            expect hidden object13
            expect shown back_btn)");
}

TEST_F(Level1, CasketKeepsItsStageUntilTheKeyIsTaken)
{
    walkTo("tap obj9");
    // The bar icon holds the stage: frame 2 at first, 3 once obj9 has been used on it, and gone
    // after object10 is taken.
    play(R"(tap close5
            expect frame obj7 2
            tap obj7
            tap obj9
            tap hitstobj9
            tap close5
            expect frame obj7 3
            tap obj7
            tap object10
            tap close5
            expect hidden obj7)");
}

} // namespace
} // namespace pindle
