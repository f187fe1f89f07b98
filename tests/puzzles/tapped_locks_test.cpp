// The six kinds of lock that are worked by taps, and through the dial lock the life that all kinds share.
#include "puzzles/count_sequence_lock.h"
#include "puzzles/dial_lock.h"
#include "puzzles/keypad_lock.h"
#include "puzzles/lock_fixture.h"
#include "puzzles/order_lock.h"
#include "puzzles/switch_lock.h"
#include "puzzles/tile_swap_puzzle.h"

namespace pindle {
namespace {

class Dials : public LockFixture {
protected:
    static constexpr Flag guard = flags::ph(1);

    /// Three dials, the first of four positions and the others of three.
    Dials()
    {
        // Two position counts serve three dials, the last count going on for the third. From 1 1
        // 1, one tap on dial 1 and two on dial 3 solve the lock.
        place<DialLock>({.positions = {4, 3}, .targets = {2, 1, 3}, .life = guardedBy(guard, allowed, finish)},
                        controls("s", 3, 4));
    }
};

TEST_F(Dials, TurnOnlyOnceArmedAndWrapEachAtItsOwnCount)
{
    hands.wait(299ms);
    tapEach("s", "1");
    EXPECT_EQ(frames(3), "1 1 1");
    hands.wait(1ms);
    // The lock arms 300 ms after it appears. Three taps take dial 1 from 1 to 4, while dial 2 goes
    // to 2, 3 and back to 1.
    tapEach("s", "111222");
    EXPECT_EQ(frames(3), "4 1 1");
    tapEach("s", "1");
    EXPECT_EQ(frames(3), "1 1 1");
}

TEST_F(Dials, GoInertWhenSolvedFinishAfterTheirDelayAndAreGuardedFromThenOn)
{
    hands.wait(300ms);
    // Dial 3 goes to 3 and dial 1 to 2, which solves the lock; the last tap finds dial 2 inert and
    // leaves it at 1.
    tapEach("s", "3312");
    EXPECT_EQ(frames(3), "2 1 3");
    EXPECT_EQ(interstitials, 1);
    hands.wait(99ms);
    EXPECT_EQ(finishes, 0);
    hands.wait(1ms);
    EXPECT_EQ(finishes, 1);

    // Leaving and returning puts the dials back to 1. The wait rules out the arming delay as the
    // reason why the taps do nothing.
    room->gotoAndStop(2);
    room->gotoAndStop(1);
    hands.wait(300ms);
    tapEach("s", "123");
    EXPECT_EQ(frames(3), "1 1 1");
}

TEST_F(Dials, AlignedTooEarlyNeedAnotherTurn)
{
    hands.wait(300ms);
    room->clear(allowed);
    // These taps reach 2 1 3 while solving is not allowed. Setting the flag afterwards checks
    // nothing; it takes another turn, here dial 2 going full circle back to 1.
    tapEach("s", "133");
    room->set(allowed);
    hands.wait(1s);
    EXPECT_EQ(interstitials + finishes, 0);
    tapEach("s", "222");
    hands.wait(100ms);
    EXPECT_EQ(finishes, 1);
}

TEST_F(Dials, ThatHaveLeftTheStageDoNotFinish)
{
    hands.wait(300ms);
    tapEach("s", "133");
    // The finish is still pending when the room moves on, so it is dropped and the guard stays
    // unset.
    room->gotoAndStop(2);
    hands.wait(1s);
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(room->isSet(guard));
}

class Keypad : public LockFixture {
protected:
    void placeKeypad(const Step& success)
    {
        // The keys run from p0 to p10, and p10 empties the display.
        place<KeypadLock>({.code = "911", .needs = allowed, .finish = success},
                          controls("p", 10, 1, 0) + R"(<text data-name="txt" data-field="0 50 200 40"/>)");
    }
    QString display() { return hands.clip("txt").text(); }
};

TEST_F(Keypad, OpensOnceOnExactlyTheCodeWhenAllowed)
{
    placeKeypad(finish);
    // Both ends read 911, but the code must be the whole display.
    tapEach("p", "9911911");
    EXPECT_EQ(display(), "9911911");
    for (int run = 0; run < 30; ++run)
        tapEach("p", "0911");
    EXPECT_LE(display().size(), 10) << "a long run stays inside the display";

    hands.tap("p10");
    room->clear(allowed);
    tapEach("p", "911");
    EXPECT_EQ(finishes, 0);

    room->set(allowed);
    for (int call = 0; call < 2; ++call) {
        hands.tap("p10");
        tapEach("p", "911");
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(interstitials, 1);
}

TEST_F(Keypad, AsksForItsInterstitialThoughItsSuccessRemovesIt)
{
    // This step takes the lock off the stage in the middle of its own success.
    placeKeypad(steps::showFrame(steps::parent, 2));
    tapEach("p", "911");
    EXPECT_EQ(room->find("lock"), nullptr);
    EXPECT_EQ(interstitials, 1);
}

/// A case taps some buttons, starting where the case before left off.
struct Presses {
    const char* buttons;
    const char* framesThen;
    int finishesSoFar;
};

class Buttons : public LockFixture {
protected:
    void expectEach(int count, std::initializer_list<Presses> cases)
    {
        hands.wait(100ms);
        for (const Presses& presses : cases) {
            tapEach("s", presses.buttons);
            hands.wait(300ms);
            EXPECT_EQ(frames(count), presses.framesThen) << "after " << presses.buttons;
            EXPECT_EQ(finishes, presses.finishesSoFar) << "after " << presses.buttons;
        }
    }
};

TEST_F(Buttons, OfAnOrderLockLightInOrderAndStayLive)
{
    place<OrderLock>({.count = 3, .life = {.needs = allowed, .asksForInterstitial = false, .finish = finish}},
                     controls("s", 3, 2));
    room->clear(allowed);
    expectEach(3, {{"123", "1 1 1", 0}});
    room->set(allowed);
    // A wrong press puts every light out and does not count as a new first press. In 122 the
    // second 2 comes where 3 is due. After a solve, a 1 clears the lights and 123 finishes again.
    expectEach(3, {{"12", "2 2 1", 0},
                   {"1", "1 1 1", 0},
                   {"23", "1 1 1", 0},
                   {"122", "1 1 1", 0},
                   {"123", "2 2 2", 1},
                   {"1", "1 1 1", 1},
                   {"123", "2 2 2", 2}});
    EXPECT_EQ(interstitials, 0);
}

TEST_F(Buttons, OfACountSequenceLockStepThroughTheirRuns)
{
    place<CountSequenceLock>({.runs = {3, 4, 2}, .life = {.needs = allowed, .finish = finish}}, controls("s", 3, 5));
    room->clear(allowed);
    expectEach(3, {{"111222233", "1 1 1", 0}});
    room->set(allowed);
    // Each press moves its button on one frame, so runs of 3, 4 and 2 end at 4 5 3. The first
    // three cases press 1 once too often, or leave 1 or 2 one press short. Once solved, more
    // presses on 3 stop at the last frame, 5, and a 2 clears them all.
    expectEach(3, {{"1111", "1 1 1", 0},
                   {"112", "1 1 1", 0},
                   {"1112223", "1 1 1", 0},
                   {"111222233", "4 5 3", 1},
                   {"333", "4 5 5", 1},
                   {"2", "1 1 1", 1}});
    EXPECT_EQ(interstitials, 1);
}

TEST_F(Buttons, OfASwitchLockAreFirstSetAndThenBeatenInRhythm)
{
    place<SwitchLock>(
        {.positions = {2, 1}, .secondPhase = flags::open(3), .runs = {3, 4}, .needs = allowed, .finish = finish},
        controls("s", 2, 2, 1, R"(<g data-name="s" data-frames="2"/>)"));
    room->clear(allowed);
    expectEach(2, {{"1", "2 1", 0}, {"2", "2 2", 0}});
    EXPECT_EQ(interstitials, 0);
    room->set(allowed);
    // The first 2 completes the positions 2 1 and the rhythm begins. Presses no longer turn a
    // switch then, so the second 2, coming where 1 is due, only lights the clip inside s2.
    expectEach(2, {{"2", "2 1", 0}, {"2", "2 1", 0}});
    EXPECT_EQ(hands.clip("s1.s").currentFrame(), 1);
    EXPECT_EQ(hands.clip("s2.s").currentFrame(), 2) << "lit by a press that failed";
    // The order of these cases matters: 11112222 fails at first, yet finishes when it follows a
    // solve and more 2s. That second finish asks for no second interstitial.
    expectEach(2, {{"11112222", "2 1", 0}, {"1112222", "2 1", 1}, {"2222222", "2 1", 1}, {"11112222", "2 1", 2}});
    EXPECT_EQ(interstitials, 1);
}

using Tiles = LockFixture;

TEST_F(Tiles, StartShuffledAndSwapInPairsUntilAllAreInPlace)
{
    place<TileSwapPuzzle>({.finish = finish}, controls("s", 9, 9));
    const std::string solved = "1 2 3 4 5 6 7 8 9";
    const std::string start = frames(9);
    ASSERT_NE(start, solved);
    // Picking one tile twice swaps nothing, which the loop below relies on for tiles already in
    // place.
    tapEach("s", "44");
    EXPECT_EQ(frames(9), start);

    for (char place = '1'; place <= '9'; ++place) {
        // The numbers stand at every second character, so half the index is the place counted from
        // 0: in "2 1 3" the 1 is at index 2, held by tile 2.
        const char holder = char('1' + frames(9).find(place) / 2);
        tapEach("s", std::string{place, holder});
    }
    tapEach("s", "12");
    hands.wait(300ms);
    EXPECT_EQ(frames(9), solved) << "and inert";
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(interstitials, 1);
}

} // namespace
} // namespace pindle
