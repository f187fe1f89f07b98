// The nursery's gates: what must do nothing until its time has come.
#include "driver/script.h"
#include "support/paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace pindle {
namespace {

class Nursery : public testing::Test {
protected:
    void play(const std::string& lines) { Script(playtest_, out_).run(lines); }

    /// Plays on through the walkthrough, up to the line that starts with the text.
    void walkTo(std::string_view start)
    {
        std::string lines;
        for (std::string line; std::getline(walkthrough_, line); lines += line + '\n') {
            if (line.starts_with(start))
                return play(lines);
        }
        FAIL() << "the walkthrough has no line " << start;
    }

    /// Passes over the walkthrough's lines, up to and including the one that starts with the text.
    void skipTo(std::string_view start)
    {
        for (std::string line; std::getline(walkthrough_, line) && !line.starts_with(start);) {}
    }

private:
    Artwork artwork_;
    Playtest playtest_{artwork_};
    std::ostringstream out_;
    std::ifstream walkthrough_{sourcePath("tests/walkthroughs/level8.play").toStdString()};
};

TEST_F(Nursery, TheNightLightWaitsForTheTorch)
{
    walkTo("tap cup1.zss1");
    // In the dark no hot spot answers, but taps reach the picture itself.
    play(R"(repeat 3 tap sop2.s1
            repeat 2 tap sop2.s2
            repeat 4 tap sop2.s3
            repeat 7 tap sop2.s4
            wait 300
            tap thing1)");
    skipTo("# The pencil box");
    walkTo("# Unhook the glass");
    play(R"(repeat 2 tap clockk.zs
            tap stobj3
            tap hitstobj5
            tap stobj4
            tap hitstobj5
            wait 900
            tap sop3.s1
            repeat 2 tap sop3.s2
            wait 300
            tap box22.zss1
            wait 100
            expect frame box22 2
            expect frame cup1 52
            tap cup1.zss1
            tap hit2
            wait 1000
            tap box22.zss1
            expect shown hitstobj10)");
}

TEST_F(Nursery, TheMoonWaitsForTheEngineAndTheDoorForTheLullaby)
{
    walkTo("# Mend the line");
    skipTo("# The tassel opens");
    walkTo("expect hidden stobj7");
    play("expect shown stobj7");
    walkTo("# Hang the moon");
    play(R"(tap hit15
            wait 1000
            tap stobj13
            tap hitstobj8
            expect frame place8 1
            expect shown stobj13
            tap back_btn
            wait 500
            tap hit13
            wait 1000
            tap stobj10
            tap hitstobj9
            expect frame place1 32
            expect shown stobj10)");
}

} // namespace
} // namespace pindle
