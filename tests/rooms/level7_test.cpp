// The attic's timing: what shows only for a moment, or only from the next view on.
#include "support/walkthrough_fixture.h"

namespace pindle {
namespace {

using Level7 = WalkthroughFixture<7>;

// The moth shows at 350 ms, is gone by 650 and is back at 1320, when it is caught. The last wait
// of 967 ms is about the gap between those two showings, so an uncaught moth would be in sight
// again.
TEST_F(Level7, TheMothComesBackWithEachFlickerUntilItIsCaught)
{
    walkTo("wait 350");
    play(R"(expect hidden thing3
            wait 350
            expect shown thing3
            wait 300
            expect hidden thing3
            wait 670
            tap thing3
            wait 967
            expect hidden thing3
            expect hidden dust)");
}

// Closing the panel with the candle still inside must keep obj2 in the bar at frame 8, and
// reopening it must still offer thing4. The walkthrough then has to go on from there as usual.
TEST_F(Level7, TheDollStaysUntilHerCandleIsTaken)
{
    walkTo("tap thing4");
    play(R"(tap close2
            wait 500
            expect frame obj2 8
            tap stobj2
            wait 500
            tap thing4)");
    walkTo("# The candle lights");
}

// The two checks on cp differ only by the last drag, of the short hand from the 9 to the 8. The
// same 900 ms pass before each, so frame 1 is a refusal and not a lock that is still opening.
TEST_F(Level7, TheClockTakesOnlyTheHoursThatTheDiaryShows)
{
    walkTo("move 573 130");
    // The long hand on the 2, and the short one on the 7, the 9 and at last the 8, each from under the other if need
    // be.
    play(R"(move 573 130
            press
            move 523 416
            release
            move 573 430
            press
            move 523 416
            release
            move 463 520
            press
            move 746 230
            release
            move 523 416
            press
            move 473 330
            release
            wait 900
            expect frame cp 1
            move 473 330
            press
            move 480 368
            release
            wait 900
            expect frame cp 3)");
}

// The 15000 ms waited here outlast the walkthrough's 14500, with the last 4000 spent in the view
// behind hit7. box5 must stay at frame 1 through that and the way back, and turn to 2 as soon as
// hit1 starts the next zoom.
TEST_F(Level7, TheMazeWaitsForTheFifthRoundAndThenForAZoom)
{
    walkTo("wait 14500");
    play(R"(wait 11000
            tap hit7
            wait 4000
            expect frame ghost2 51
            expect frame box5 1
            expect shown gloom
            tap back_btn
            wait 500
            expect hidden gloom
            tap hit1
            expect frame box5 2
            expect frame ghost2 1)");
}

// The first tap on zsk comes before the fan is spread and must leave the back button in place. The
// second uses up stobj1. thing8 can be reached only if the dance still follows after another view
// has been entered and left.
TEST_F(Level7, AFanReturnedUnseenStillLeadsToTheDance)
{
    walkTo("# Spread, the fan");
    play(R"(tap hit5
            wait 1000
            tap zsk
            expect shown back_btn
            tap stobj1
            wait 500
            tap panel1.zs
            tap close1
            wait 500
            tap zsk
            wait 2100
            expect hidden stobj1
            expect frame place3 40
            tap hit1
            wait 1000
            tap back_btn
            wait 2100
            tap thing8)");
}

} // namespace
} // namespace pindle
