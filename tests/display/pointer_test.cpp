// The rules of the pointer.
#include "support/small_stage.h"

#include <gtest/gtest.h>

namespace pindle {
namespace {

// Builds small stages from inline SVG, taps and drags across them with simulated hands, and checks
// which clip is found under a point, which handlers run and in what order. Handlers append words
// to one shared log, so a single string comparison proves both that they ran and their sequence.
// Taking the log also empties it, so the next expectation covers only the gestures made since. The
// pointer keeps its state from one gesture to the next, which is why the order of taps within a
// test matters.
class PointerRules : public testing::Test, public SmallStage {
protected:
    Handler note(const std::string& word)
    {
        return [this, word] { log += word + ' '; };
    }
    std::string takeLog() { return std::exchange(log, {}); }

    // Two squares side by side: left spans x from 0 to 100 and right from 100 to 200, so a slide
    // from 50 to 150 crosses from one to the other.
    Clip& showPair()
    {
        return show(R"(<g id="top" data-frames="2"><rect data-on="1" data-name="left" width="100" height="100"/>
            <rect data-name="right" x="100" width="100" height="100"/></g>)");
    }

    std::string log;
};

TEST_F(PointerRules, TheTopmostVisibleShapeTakesTheTapUnlessItLetsItThrough)
{
    Clip& top = show(R"|(<g id="top"><rect data-name="floor" width="900" height="100"/>
        <rect data-name="faint" width="100" height="100" fill-opacity="0"/>
        <rect data-name="area" data-area="" x="100" width="100" height="100" fill="none"/>
        <rect data-name="hidden" data-hidden="" x="200" width="100" height="100"/>
        <g data-name="light" data-through=""><rect data-name="ray" x="300" width="100" height="100"/></g>
        <circle data-name="ring" cx="450" cy="50" r="40" fill="none" stroke="red" stroke-width="10"/>
        <g data-name="cropped" data-crop="0 0 50 100" transform="translate(500)"><rect width="100" height="100"/></g>
        <rect data-name="masked" x="600" width="200" height="100"/>
        <rect data-name="mask" x="700" width="200" height="100"/></g>)|");
    top.child("masked").setMask(&top.child("mask"));

    // The ring's stroke covers distances 35 to 45 from x = 450, so 410 hits it while 450 falls
    // through the unfilled middle. The crop keeps 500 to 550 of its group. The masked shape takes
    // taps only where it overlaps its mask, 700 to 800, and the mask itself takes none, so 850
    // reaches the floor.
    const std::pair<int, const char*> cases[] = {{50, "faint"},  {150, "area"},   {250, "floor"},   {350, "floor"},
                                                 {410, "ring"},  {450, "floor"},  {525, "cropped"}, {575, "floor"},
                                                 {650, "floor"}, {750, "masked"}, {850, "floor"}};
    for (const auto& [x, name] : cases)
        EXPECT_EQ(stage.pointer().targetAt(QPointF(x, 50)).name(), name) << "at " << x;
}

TEST_F(PointerRules, AnEventClimbsAPathFixedBeforehand)
{
    Clip& top = showPair();
    // Runs before the parent's handler and changes the frame under it; the parent must still hear
    // the press, with left as its target.
    top.child("left").on(On::press, "leave", [&] { top.gotoAndStop(2); });
    top.on(On::press, "hear", [&](const PointerEvent& event) { log += event.clip.name() + '<' + event.target.name(); });
    hands.tap("left");
    EXPECT_EQ(log, "top<left");
}

TEST_F(PointerRules, AClickIsAPressAndAReleaseOnTheSameClip)
{
    Clip& top = showPair();
    top.on(On::click, "click", note("click"));
    const auto slideAcross = [&] {
        hands.press({50, 50});
        hands.move({150, 50});
        hands.release();
    };
    slideAcross();
    EXPECT_EQ(takeLog(), "");
    hands.tap("right");
    EXPECT_EQ(takeLog(), "click ");
    // Now the parent is the target on both sides of the slide, so press and release agree and the
    // click counts.
    top.takesChildrenTaps = true;
    slideAcross();
    EXPECT_EQ(takeLog(), "click ");
}

TEST_F(PointerRules, HandlersAreKeyedAndOneAttachedDuringAnEventMissesIt)
{
    Clip& top = showPair();
    Clip& right = top.child("right");
    right.on(On::press, "a", note("old"));
    // Changes the handlers while the press is being delivered: c and d wait for the next tap, but
    // the removal of gone works at once.
    right.on(On::press, "b", [&] {
        log += "b ";
        right.on(On::press, "c", note("c"));
        top.on(On::press, "d", note("d"));
        top.disarm(On::press, "gone");
    });
    // The same key replaces the old handler, yet keeps its place ahead of b.
    right.on(On::press, "a", note("a"));
    top.on(On::press, "gone", note("gone"));
    hands.tap("right");
    EXPECT_EQ(takeLog(), "a b ");
    hands.tap("right");
    EXPECT_EQ(takeLog(), "a b c d ");
}

TEST_F(PointerRules, AFingerPicksItsTargetOnceAndLiftsWithoutAnOut)
{
    Clip& top = showPair();
    Clip& right = top.child("right");
    // Hides right while the finger is coming down on it. The target is already picked by then, so
    // right still gets its over and press.
    top.child("left").on(On::out, "out", [&] {
        log += "out ";
        right.hide();
    });
    right.on(On::over, "over", note("over"));
    right.on(On::press, "press", note("press"));
    hands.tap("left");
    EXPECT_EQ(takeLog(), "");
    hands.tap("right");
    EXPECT_EQ(takeLog(), "out over press ");
}

TEST_F(PointerRules, WhatFollowsThePointerHasMovedBeforeTheEvent)
{
    Clip& top = show(R"|(<g id="top"><g transform="translate(100 100)"><g data-name="room" transform="scale(2)">
        <rect data-name="picture" width="400" height="300"/><circle data-name="torch" r="5"/></g></g></g>)|");
    top.geometry.x = 50;
    Clip& torch = top.child("room.torch");
    // The picture can be hit only through the torch, so the torch must have moved under the finger
    // before the target is picked.
    top.child("room.picture").setMask(&torch);
    stage.pointer().startDrag(torch);
    QPointF atPress;
    top.child("room.picture").arm(On::press, "press", [&] { atPress = torch.geometry.position(); });
    // In the room's own units this is (350 - 50 - 100) / 2 = 100 across and (500 - 100) / 2 = 200
    // down.
    hands.tap({350, 500});
    EXPECT_EQ(atPress, QPointF(100, 200));
    EXPECT_TRUE(stage.pointer().showsHandCursor());

    stage.pointer().stopDrag(torch);
    hands.move({0, 0});
    EXPECT_EQ(torch.geometry.position(), QPointF(100, 200));
    EXPECT_FALSE(stage.pointer().showsHandCursor());
}

} // namespace
} // namespace pindle
