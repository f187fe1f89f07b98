// The game's window: shows a stage, feeds it the pointer and the wall clock, and rests while nothing moves.
#pragma once

#include "artwork/painter.h"
#include "display/stage.h"
#include "platform/platform.h"

#include <QRasterWindow>
#include <QTimer>

#include <chrono>
#include <optional>

namespace pindle {

class Window : public QRasterWindow, public Lifecycle {
public:
    Window();

    /// Starts the stage's clock. The stage must last until the event loop has ended.
    void present(Stage& stage);

    void showFullScreen() override;
    void keepScreenAwake() override;
    void exit() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    using Clock = std::chrono::steady_clock;

    void catchUp();
    void step();
    QRegion paintStage();
    void notify(const std::function<void()>& notice);
    void point(void (Pointer::*action)(QPointF), QPointF inWindow);

    Stage* stage_ = nullptr;
    std::optional<Painter> painter_;
    QTimer nextStep_;
    Clock::time_point started_;
    std::optional<int> finger_; ///< The one touch point that counts.
    bool isAwake_ = false;
};

} // namespace pindle
