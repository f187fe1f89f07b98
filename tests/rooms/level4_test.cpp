// What is special to the parlour: its locks wait for their clues, and its delays run on wherever the player goes.
#include "driver/script.h"
#include "support/paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace pindle {
namespace {

class Level4 : public testing::Test {
protected:
    void play(const std::string& lines) { script_.run(lines); }

    /// Plays the walkthrough up to, but not including, the first line that reads so.
    void playUpTo(const std::string& stop)
    {
        std::ifstream walkthrough(sourcePath("tests/walkthroughs/level4.play").toStdString());
        std::string lines, line;
        while (std::getline(walkthrough, line) && line != stop)
            lines += line + '\n';
        ASSERT_EQ(line, stop);
        play(lines);
    }

private:
    Artwork artwork_;
    Playtest playtest_{artwork_};
    std::ostringstream out_;
    Script script_{playtest_, out_};
};

TEST_F(Level4, ALockIgnoresItsCodeUntilItsClueHasBeenFound)
{
    struct Guess {
        std::string way, scene;
        std::vector<int> turns;
    };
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
        play("tap back_btn\nwait 200\ntap back_btn\nwait 200");
    }
    play("expect interstitials 0");
}

TEST_F(Level4, ADoorLeftWhileItsKeyTurnsOpensInTheMainViewAndOffersItsItemThere)
{
    playUpTo("tap door1.hit");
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

TEST_F(Level4, TheChargerLoadsBehindAClosedPanelAndStaysUntilItIsEmptied)
{
    playUpTo("tap charger");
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

TEST_F(Level4, ThePhoneWakesAndRingsBehindAClosedPanel)
{
    playUpTo("wait 2100");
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

} // namespace
} // namespace pindle
