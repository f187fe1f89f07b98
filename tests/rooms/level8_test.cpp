// The nursery's gates: what must do nothing until its time has come.
#include "support/walkthrough_fixture.h"

namespace pindle {
namespace {

using Level8 = WalkthroughFixture<8>;

TEST_F(Level8, TheNightLightWaitsForTheTorch)
{
    walkTo("tap cup1.zss1");
    // In the dark no hot spot answers, but taps reach the picture itself.
    play(R"(repeat 3 tap sop2.s1
            repeat 2 tap sop2.s2
            repeat 4 tap sop2.s3
            repeat 7 tap sop2.s4
            wait 300
            tap thing1)");
    // The test has already opened this lock and taken thing1 itself, so the walkthrough jumps past
    // the lines that would do it again.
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

TEST_F(Level8, TheMoonWaitsForTheEngineAndTheDoorForTheLullaby)
{
    walkTo("# Mend the line");
    // Skipping the mending leaves the line broken for the rest of the walk. That is why the
    // walkthrough's own "expect hidden stobj7" is turned round below. The moon and the door must
    // then refuse their items: the frames stay at 1 and 32, and both items stay in the bar.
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
