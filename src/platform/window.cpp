#include "platform/window.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace pindle {
namespace {

bool isBackKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Back || event.key() == Qt::Key_Escape;
}

} // namespace

Window::Window()
{
    nextStep_.setSingleShot(true);
    nextStep_.setTimerType(Qt::PreciseTimer);
    connect(&nextStep_, &QTimer::timeout, this, &Window::step);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { notify(state == Qt::ApplicationActive ? onActivate : onDeactivate); });
}

void Window::present(Stage& stage)
{
    stage_ = &stage;
    started_ = Clock::now() - stage.now();
    nextStep_.start(0ms);
}

void Window::showFullScreen()
{
    setGeometry(screen()->geometry()); // With no window manager, nobody else would.
    QRasterWindow::showFullScreen();
    requestActivate();
}

void Window::keepScreenAwake()
{
    if (std::exchange(isAwake_, true))
        return;
    // Connecting to the bus can be slow, so the first picture goes first. The request lapses when the program ends.
    QTimer::singleShot(1s, this, [] {
        const QString service = "org.freedesktop.ScreenSaver";
        QDBusConnection::sessionBus().send(
            QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit")
            << QGuiApplication::applicationName() << QString("A game is being played"));
    });
}

void Window::exit()
{
    QGuiApplication::exit();
}

void Window::catchUp()
{
    stage_->advance(std::max(std::chrono::duration_cast<Duration>(Clock::now() - started_) - stage_->now(), 0us));
}

void Window::step()
{
    if (!stage_)
        return;
    catchUp();
    if (isExposed()) {
        const qreal scale = 1 / devicePixelRatio();
        for (const QRect& rect : paintStage())
            update(QTransform::fromScale(scale, scale).mapRect(QRectF(rect)).toAlignedRect());
        // Shown now: left to the event loop, the update would wait for a timer of its own.
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(this, &request);
    }
    setCursor(stage_->pointer().showsHandCursor() ? Qt::PointingHandCursor : Qt::ArrowCursor);

    auto idle = stage_->idleTime();
    if (painter_ && painter_->isBehind())
        idle = 0ms;
    if (idle) {
        const Duration screenFrame(qRound(1e6 / std::max(screen()->refreshRate(), 60.0)));
        const auto left = started_ + stage_->now() + (*idle > 0ms ? *idle : screenFrame) - Clock::now();
        // A tween had rather be early; a timer that is woken early would only go back to sleep.
        using std::chrono::milliseconds;
        nextStep_.start(std::max(*idle > 0ms ? ceil<milliseconds>(left) : floor<milliseconds>(left), 0ms));
    } else if (painter_) {
        painter_->rest();
    }
}

QRegion Window::paintStage()
{
    const QSize pixels = size() * devicePixelRatio();
    if (!painter_ || painter_->image().size() != pixels)
        painter_.emplace(pixels);
    return painter_->paint(stage_->root(), stage_->isZooming());
}

void Window::paintEvent(QPaintEvent*)
{
    if (!stage_)
        return;
    if (!painter_)
        paintStage();
    QPainter onScreen(this);
    onScreen.drawImage(QRect({}, size()), painter_->image());
}

void Window::resizeEvent(QResizeEvent*)
{
    painter_.reset();
    update(); // A window that shrinks uncovers nothing, so the system asks for no painting.
}

/// Nothing is painted while the window is out of sight, and the stage may have come to rest since.
void Window::exposeEvent(QExposeEvent* event)
{
    QRasterWindow::exposeEvent(event);
    nextStep_.start(0ms);
}

void Window::notify(const std::function<void()>& notice)
{
    if (!stage_ || !notice)
        return;
    catchUp();
    notice();
    nextStep_.start(0ms);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    event->setAccepted(isBackKey(*event));
    if (event->isAccepted())
        notify(onBackKey);
}

/// A phone closes the app on a release of the back key that nobody has taken.
void Window::keyReleaseEvent(QKeyEvent* event)
{
    event->setAccepted(isBackKey(*event));
}

void Window::point(void (Pointer::*action)(QPointF), QPointF inWindow)
{
    const QPointF onStage(inWindow.x() * stageSize.width() / width(), inWindow.y() * stageSize.height() / height());
    notify([&] { (stage_->pointer().*action)(onStage); });
}

void Window::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        point(&Pointer::press, event->position());
}

void Window::mouseMoveEvent(QMouseEvent* event)
{
    point(&Pointer::move, event->position());
}

void Window::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        point(&Pointer::release, event->position());
}

void Window::touchEvent(QTouchEvent* event)
{
    event->accept(); // Or Qt would send it again as a mouse event.
    if (event->type() == QEvent::TouchBegin) {
        finger_ = event->points().front().id();
        return point(&Pointer::press, event->points().front().position());
    }
    if (event->type() == QEvent::TouchCancel && std::exchange(finger_, std::nullopt))
        return notify([this] { stage_->pointer().cancel(); });

    const QEventPoint* finger = finger_ ? event->pointById(*finger_) : nullptr;
    if (finger && finger->state() == QEventPoint::Released) {
        finger_.reset();
        point(&Pointer::release, finger->position());
    } else if (finger && finger->state() == QEventPoint::Updated) {
        point(&Pointer::move, finger->position());
    }
}

} // namespace pindle
