// Timers and tweens.
#include "support/small_stage.h"

#include <gtest/gtest.h>

namespace pindle {
namespace {

// Sets timers, tweens and pulses going on one clip, moves time on by exact steps and checks what
// ran and where the clip's geometry stands. Callbacks append single letters to a log, so its text
// gives their order.
class Time : public testing::Test, public SmallStage {
protected:
    Action note(char letter)
    {
        return [this, letter] { log += letter; };
    }

    Clip& top = show(R"(<g id="top"><g data-name="box"/></g>)");
    // Initialised from top, so it must stay declared after it.
    Clip& box = top.child("box");
    std::string log;
};

TEST_F(Time, TimersDueTogetherRunInTheOrderSetAndCanBeCancelled)
{
    const TimerId ticking = stage.timers().every(100ms, note('t'));
    box.delay(200ms, [&] {
        // Set while the timers due at 200 ms are running, so it comes after b, which was already
        // waiting, but within the same step.
        box.delay(0ms, note('0'));
        log += 'a';
    });
    box.delay(200ms, note('b'));
    stage.timers().cancel(box.delay(150ms, note('x')));
    hands.wait(199ms);
    EXPECT_EQ(log, "t");
    hands.wait(1ms);
    EXPECT_EQ(log, "ttab0");
    stage.timers().cancel(ticking);
    hands.wait(1s);
    EXPECT_EQ(log, "ttab0");
}

TEST_F(Time, ATweenEndsExactlyAndANewOneCancelsTheOldWithItsCallback)
{
    box.tween({.x = 100}, 1s, note('x'));
    hands.wait(500ms);
    EXPECT_NEAR(box.geometry.x, 50, 1);
    // Names no x, yet the old tween's x stops at about 50 too: the whole tween is replaced, not
    // just the shared properties.
    box.tween({.y = 0.1, .scaleX = 24}, 1s, note('a'));
    hands.wait(1s);
    EXPECT_NEAR(box.geometry.x, 50, 1);
    EXPECT_EQ(box.geometry.y, 0.1);
    EXPECT_EQ(box.geometry.scaleX, 24);

    box.tween({.alpha = 0}, 0s, note('b'));
    EXPECT_EQ(box.geometry.alpha, 0) << "at once";
    EXPECT_EQ(log, "ab");
}

TEST_F(Time, NothingThatARetiredClipOrItsChildrenSetGoingEverRuns)
{
    box.delay(100ms, note('x'));
    box.tween({.x = 100}, 100ms, note('x'));
    top.retire();
    // Even a delay set after the parent has retired must not run.
    box.delay(100ms, note('x'));
    hands.wait(1s);
    EXPECT_EQ(log, "");
    EXPECT_EQ(box.geometry.x, 0);
}

TEST_F(Time, APulseRepeatsUntilItsClipLeavesTheStage)
{
    box.pulse(1.2, 500ms, 200ms);
    // Each step of 500 + 200 ms ends with the scale at the other extreme.
    for (const qreal scale : {1.2, 1.0, 1.2}) {
        hands.wait(700ms);
        EXPECT_DOUBLE_EQ(box.geometry.scaleY, scale);
    }
    top.removeChild(box);
    hands.wait(2s);
    EXPECT_EQ(stage.idleTime(), std::nullopt);
}

} // namespace
} // namespace pindle
