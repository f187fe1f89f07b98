// A clip's timers, looks and coordinates.
#include "display/clip.h"

#include "display/stage.h"

#include <charconv>

namespace pindle {

// The lineage is asked when the timer fires, not when it is set, so retiring in between still
// silences the action.
TimerId Clip::delay(Duration duration, Action action)
{
    return stage_->timers().after(duration, [lineage = Lineage(*this), action = std::move(action)] {
        if (!lineage.isRetired())
            action();
    });
}

void Clip::tween(const TweenTo& to, Duration duration, Action onEnd)
{
    stage_->tweens().start(*this, to, duration, std::move(onEnd));
}

void Clip::pulse(qreal factor, Duration swell, Duration rest)
{
    const QPointF scale(geometry.scaleX, geometry.scaleY);
    pulseBetween(scale * factor, scale, swell, rest);
}

// Tweens to the first scale, rests, then calls itself with the two swapped: a factor of 1.1 on a
// scale of 1 gives 1.1, 1, 1.1 and so on. The stage is checked before each half, and a cycle that
// has ended there does not resume by itself.
void Clip::pulseBetween(QPointF scale, QPointF otherScale, Duration swell, Duration rest)
{
    if (!isOnStage())
        return;
    tween({.scaleX = scale.x(), .scaleY = scale.y()}, swell,
          [=, this] { delay(rest, [=, this] { pulseBetween(otherScale, scale, swell, rest); }); });
}

void Clip::moveTo(QPointF position)
{
    geometry.x = position.x();
    geometry.y = position.y();
}

void Clip::setMask(Clip* mask)
{
    // Cleared before the new flag is set, so that setting the same mask again leaves it marked.
    if (Clip* old = this->mask())
        old->isMask_ = false;
    mask_.reset();
    if (mask) {
        mask_ = mask->weak_from_this();
        mask->isMask_ = true;
    }
}

void Clip::startLine(QPointF from, const QPen& pen)
{
    line_ = std::make_shared<Drawing>(Shape{.path = QPainterPath(from), .brush = {}, .pen = pen, .transform = {}});
}

void Clip::lineTo(QPointF point)
{
    if (!line_)
        return;
    // The drawing is shared as const, so a longer copy replaces it and whoever holds the old one
    // sees no change.
    Shape longer = line_->shapes().front();
    longer.path.lineTo(point);
    line_ = std::make_shared<Drawing>(std::move(longer));
}

QTransform Clip::toStage() const
{
    const Clip* holder = findParent();
    // Qt applies the left factor first: this clip's own transform, then its holder's, up to the
    // root.
    return holder ? geometry.transform() * holder->toStage() : geometry.transform();
}

QRectF Clip::boundsUnder(const QTransform& transform) const
{
    QRectF bounds = symbol_->textField ? transform.mapRect(symbol_->textField->box) : QRectF();
    for (const Content& content : contents_) {
        bounds |= content.clip ? content.clip->boundsUnder(content.clip->geometry.transform() * transform)
                               : (content.pose.transform * transform).mapRect(content.placement->drawing->bounds());
    }
    return symbol_->crop ? bounds & transform.mapRect(symbol_->crop->boundingRect()) : bounds;
}

void Clip::arm(On event, std::string key, Handler handler)
{
    showsHandCursor = true;
    on(event, std::move(key), std::move(handler));
}

void Clip::disarm(On event, std::string_view key)
{
    showsHandCursor = false;
    handlers.detach(event, key);
}

int numberIn(std::string_view name)
{
    // If the name is all digits, npos + 1 wraps to 0 and the whole of it is taken. If it ends in
    // none, or in a number too big for an int, from_chars leaves the 0.
    const std::string_view digits = name.substr(name.find_last_not_of("0123456789") + 1);
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

} // namespace pindle
