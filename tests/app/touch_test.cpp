// The real game by finger alone: Qt's touch events, through the window.
#include "driver/script.h"
#include "platform/window.h"
#include "support/paths.h"

#include <QTest>
#include <gtest/gtest.h>

#include <iostream>

namespace pindle {
namespace {

// A script brings the game to the wanted scene, the window then presents its stage, and from there
// the tests send touch events and read the outcome from the clips.
class ByTouch : public testing::Test {
protected:
    ByTouch()
    {
        // At the stage's own size a stage point is also a window point, so the touches need no
        // scaling, only rounding to whole pixels.
        window.resize(stageSize);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    /// The window's clock takes over from wherever the script has brought the game.
    void reach(const std::string& script)
    {
        Script(game, std::cout).run(script);
        window.present(game.game.stage());
    }

    // The event sequence is a temporary that sends its event when it is destroyed, at the end of
    // the statement. All three methods use finger 0, so they form one gesture.
    void touch(QPointF point) { QTest::touchEvent(&window, screen.get()).press(0, point.toPoint(), &window); }
    void slide(QPointF point) { QTest::touchEvent(&window, screen.get()).move(0, point.toPoint(), &window); }
    void lift(QPointF point) { QTest::touchEvent(&window, screen.get()).release(0, point.toPoint(), &window); }

    void tap(std::string_view path)
    {
        // Found once, so that the finger lifts where it landed even if the press moves the clip.
        const QPointF point = hands.tapPoint(path);
        touch(point);
        lift(point);
    }

    Artwork artwork;
    // The order of these members matters: the game is built on the artwork, and hands refers into
    // the game.
    Playtest game{artwork};
    Hands& hands = game.hands;
    Window window;
    const std::unique_ptr<QPointingDevice> screen{QTest::createTouchDevice()};
};

TEST_F(ByTouch, OneTapOpensThePickerTheNextPicksAndAThirdPlays)
{
    reach("wait 5000");
    tap("combobox");
    tap("lb7");
    EXPECT_EQ(hands.clip("combobox.txt").text(), "日本語");
    tap("play_btn");
    EXPECT_EQ(game.screen(), "levelpage");
}

TEST_F(ByTouch, TheTorchFollowsTheFinger)
{
    reach("level 6\ntap hit1\nwait 1000\ntap zss1\ntap back_btn\nwait 500");
    touch({500, 100});
    // Checked before any slide, so the touch alone must bring the mask to the finger.
    EXPECT_EQ(hands.clip("mask_mc").geometry.position(), QPointF(500, 100));
    slide({300, 150});
    lift({300, 150});
    EXPECT_EQ(hands.clip("mask_mc").geometry.position(), QPointF(300, 150));
}

TEST_F(ByTouch, AClockHandIsDragged)
{
    const std::string script = walkthrough(7);
    // Stops just before the walkthrough's first press line, which leaves the drag to the finger.
    reach(script.substr(0, script.find("\npress")));
    const Clip& hand = hands.clip("bigneedle");
    const QPointF below = hand.toStage().map(QPointF()) + QPointF(0, 200);
    touch(hands.tapPoint("bigneedle"));
    slide(below);
    lift(below);
    EXPECT_NEAR(hand.geometry.rotation, 90 + 70, 1);
}

} // namespace
} // namespace pindle
