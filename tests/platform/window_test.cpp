// The window turns Qt's mouse, touch and key events into the stage's.
#include "platform/window.h"
#include "support/small_stage.h"

#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace pindle {
namespace {

// Sends Qt's test events to a real window that presents a small stage, and checks what arrives
// there. The stage's top clip notes presses, moves and clicks with their positions in stage units,
// so the log shows both which events got through and how their coordinates were converted. The
// window must be exposed before a test begins, as the tests for input and drawing both rely on it.
class InWindow : public testing::Test, public SmallStage {
protected:
    /// Twice as wide as high, so that the stage is stretched unevenly.
    InWindow()
    {
        Clip& top = show(R"(<g id="top"><rect x="-50" y="-50" width="1380" height="820" fill="#f00"/>
            <rect data-name="cover" data-hidden="" width="1280" height="720" fill="#00f"/></g>)");
        for (const auto& [event, word] : {std::pair{On::press, "press"}, {On::move, "move"}, {On::click, "click"}}) {
            top.on(event, "note", [this, word = word](const PointerEvent& sent) {
                log += QString("%1 %2,%3; ").arg(word).arg(sent.position.x()).arg(sent.position.y()).toStdString();
            });
        }
        // Against a stage of 1280 by 720 this scales by 2 across and by 4 down, so (10, 10) in the
        // window is (20, 40) on the stage.
        window.resize(640, 180);
        window.show();
        window.present(stage);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Destroyed before the stage it presents, which belongs to a base class.
    Window window;
    std::string log;
};

TEST_F(InWindow, OnlyTheLeftButtonTapsAndPositionsAreStretchedOntoTheStage)
{
    QTest::mouseClick(&window, Qt::RightButton, {}, {10, 10});
    log.clear();
    QTest::mouseClick(&window, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(log, "press 20,40; click 20,40; ");
}

TEST_F(InWindow, OnlyTheFirstFingerCounts)
{
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // The sequence is sent when the temporary goes away, so each statement below makes one touch
    // event.
    const auto touch = [&] { return QTest::touchEvent(&window, screen.get()); };
    touch().press(0, {10, 10}, &window);
    touch().stationary(0).press(1, {100, 100}, &window);
    touch().move(0, {20, 10}, &window).move(1, {110, 100}, &window);
    touch().release(0, {20, 10}, &window).stationary(1);
    // The second finger stays down alone, and still must not take over from the first.
    touch().move(1, {120, 100}, &window);
    touch().release(1, {120, 100}, &window);
    EXPECT_EQ(log, "press 20,40; move 40,40; click 40,40; ");
}

TEST_F(InWindow, ATouchThatTheSystemTakesAwayEndsWhereItWasAndClicksNothing)
{
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QTest::touchEvent(&window, screen.get()).press(0, {10, 10}, &window);
    // Empty until the grab ends, so a release that never comes is told apart from one at the
    // origin.
    std::optional<QPointF> letGoAt;
    stage.pointer().grab(
        stage.root(), [](QPointF) {}, [&](QPointF point) { letGoAt = point; });
    // A cancel made this way carries no touch points, so the place of release has to be the last
    // one known, (20, 40).
    QTouchEvent cancel(QEvent::TouchCancel, screen.get());
    QCoreApplication::sendEvent(&window, &cancel);
    EXPECT_EQ(log, "press 20,40; ");
    EXPECT_EQ(letGoAt, QPointF(20, 40));
}

TEST_F(InWindow, WhatChangedWhileItWasHiddenIsShownWhenItReturns)
{
    // Reads a pixel from the screen itself, and polls because drawing happens some time after the
    // change.
    const auto shows = [&](QColor colour) {
        return QTest::qWaitFor(
            [&] { return window.screen()->grabWindow(window.winId()).toImage().pixelColor(300, 90) == colour; });
    };
    ASSERT_TRUE(shows(Qt::red));
    window.hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isExposed(); }));
    // The back key serves here as a way to change the stage while the window is hidden.
    window.onBackKey = [&] { hands.clip("cover").show(); };
    QTest::keyClick(&window, Qt::Key_Back);
    QTest::qWait(20); // The window falls asleep.
    window.show();
    EXPECT_TRUE(shows(Qt::blue));
}

TEST_F(InWindow, BackAndEscapeAreTheBackKey)
{
    int presses = 0;
    window.onBackKey = [&] { ++presses; };
    // Space sits between the two as a key that must not count.
    for (const Qt::Key key : {Qt::Key_Back, Qt::Key_Space, Qt::Key_Escape})
        QTest::keyClick(&window, key);
    EXPECT_EQ(presses, 2);
}

} // namespace
} // namespace pindle
