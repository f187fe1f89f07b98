// The two kinds of lock that are worked by dragging.
#include "puzzles/clock_hands_puzzle.h"
#include "puzzles/lock_fixture.h"
#include "puzzles/maze_trace.h"

namespace pindle {
namespace {

// Works two locks by pressing, moving and releasing, and checks when each counts as solved. In the
// clock, dragged hands must come to rest on a target; in the maze, one unbroken gesture must pass
// its stops in order. Both report through the fixture's counters, where the interstitial comes
// with the solution and finish follows after a delay, so the tests move time on before they expect
// it.
class ClockHands : public LockFixture {
protected:
    /// Each hand is drawn so that it points at the pointer. The target is at 6 o'clock.
    ClockHands()
    {
        // The inner group is drawn already turned by %2, so the clip's rotation is the pointer's
        // angle minus that: pointing at 1 degree, a hand drawn at -70 has rotation 71.
        const QString hand =
            R"|(<g data-name="%1"><g transform="rotate(%2)"><rect x="%3" y="-5" width="30" height="10"/>
            <circle data-name="hit" data-through="" cx="100" r="4"/></g></g>)|";
        place<ClockHandsPuzzle>({.needs = allowed, .finish = finish},
                                R"(<circle data-name="hit1" data-through="" cy="100" r="4"/>)" +
                                    hand.arg("bigneedle").arg(-70).arg(60) + hand.arg("smallneedle").arg(-260).arg(20));
    }

    void drag(const char* hand, QPointF to)
    {
        hands.press(hands.tapPoint(hand));
        hands.move(to);
        hands.release();
    }

    // Seen from the clock's centre at (300, 300), straight down and straight right.
    const QPointF six{300, 700}, three{1200, 300};
};

TEST_F(ClockHands, FollowThePointerInWholeDegreesUntilLetGo)
{
    // Ten down over 900 across is about 0.6 degrees, which rounds to 1.
    drag("bigneedle", {1200, 310});
    // The hand has been released, so this move must leave it alone.
    hands.move(six);
    EXPECT_EQ(hands.clip("bigneedle").geometry.rotation, 1 + 70);
    drag("smallneedle", {300, 0});
    EXPECT_EQ(hands.clip("smallneedle").geometry.rotation, -90 + 260);
}

TEST_F(ClockHands, CountOnlyWhenAllowedAndThenStayCounted)
{
    // Both hands reach the target while the lock is not allowed to count them.
    room->clear(allowed);
    drag("bigneedle", six);
    drag("smallneedle", six);
    room->set(allowed);
    hands.tap("bigneedle"); // A tap tests the hand where it stands.
    // Moved off the target after it was counted, and it stays counted: later the small hand alone
    // completes the lock.
    drag("bigneedle", three);
    EXPECT_EQ(interstitials, 0);

    drag("smallneedle", six);
    // The lock is solved, so the hand stays at 90 degrees instead of following to 0.
    drag("smallneedle", three);
    EXPECT_EQ(hands.clip("smallneedle").geometry.rotation, 90 + 260) << "inert";
    hands.wait(499ms);
    EXPECT_EQ(finishes, 0);
    hands.wait(1ms);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(interstitials, 1);
}

class Maze : public LockFixture {
protected:
    Maze()
    {
        place<MazeTrace>({.walls = {1}, .finish = finish},
                         controls("r", 11, 1) + R"(<rect data-name="tiger" x="-50" width="30" height="30"/>
            <rect data-name="rt1" y="60" width="30" height="30"/><rect data-name="rt4" y="120" width="30" height="30"/>
            <g data-name="mc"/><circle data-name="ball" data-hidden="" r="3"/>)");
        hands.wait(100ms);
    }

    /// Through the clips named by the letters: a to k are `r1` to `r11`, W the tested wall and U the untested one.
    void trace(std::string_view way)
    {
        // Ends with the finger still down, so that a test can look at the line before it calls
        // release.
        hands.press(hands.tapPoint("tiger"));
        for (const char stop : way) {
            const std::string name = stop == 'W' ? "rt1" : stop == 'U' ? "rt4" : 'r' + std::to_string(stop - 'a' + 1);
            hands.move(hands.clip(name).boundsOnStage().center());
        }
    }
};

TEST_F(Maze, AWrongWayCostsTheLineAndNothingElse)
{
    // In turn: the last stop missing, j skipped, the first two swapped, and the tested wall
    // touched halfway.
    for (const char* way : {"abcdefghij", "abcdefghik", "bacdefghijk", "abcdeWfghijk"}) {
        trace(way);
        EXPECT_TRUE(hands.isShowing("ball") && hands.clip("mc").line()) << way;
        hands.release();
        EXPECT_FALSE(hands.isShowing("ball") || hands.clip("mc").line()) << way;
        EXPECT_EQ(interstitials, 0) << way;
    }
}

TEST_F(Maze, CanBeBegunAgainWithoutLiftingAndIsInertOnceSolved)
{
    // The wall spoils the first try, and going back to a begins a new one in the same gesture. The
    // untested wall on the way does no harm.
    trace("abcWabcdeUfghijk");
    hands.release();
    EXPECT_EQ(interstitials, 1);
    hands.wait(200ms);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(hands.clip("mc").line());
    trace("ab");
    EXPECT_FALSE(hands.isShowing("ball"));
}

} // namespace
} // namespace pindle
