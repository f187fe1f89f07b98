#include "display/tweens.h"

#include "display/clip.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>

namespace pindle {
namespace {

/// The share of the way covered at a share of the time. A change of scale goes by equal factors, not equal steps:
/// otherwise a zoom to 24 times would seem to be over in its first few frames.
qreal shareOfWay(const Geometry& from, const TweenTo& to, qreal shareOfTime)
{
    const qreal eased = QEasingCurve(QEasingCurve::InOutSine).valueForProgress(shareOfTime);
    const qreal factor = to.scaleX && from.scaleX > 0 ? *to.scaleX / from.scaleX : 1;
    return factor > 0 && !qFuzzyCompare(factor, 1) ? (std::pow(factor, eased) - 1) / (factor - 1) : eased;
}

void apply(Geometry& geometry, const Geometry& from, const TweenTo& to, qreal share)
{
    const auto blend = [&](qreal Geometry::*value, std::optional<qreal> end) {
        if (end)
            geometry.*value = std::lerp(from.*value, *end, share);
    };
    blend(&Geometry::x, to.x);
    blend(&Geometry::y, to.y);
    blend(&Geometry::scaleX, to.scaleX);
    blend(&Geometry::scaleY, to.scaleY);
    blend(&Geometry::alpha, to.alpha);
}

} // namespace

void Tweens::start(Clip& clip, const TweenTo& to, Duration duration, Action onEnd)
{
    cancel(clip);
    if (duration > 0ms) {
        running_.push_back({Lineage(clip), clip.geometry, to, now_, now_ + duration, std::move(onEnd)});
        return;
    }
    apply(clip.geometry, clip.geometry, to, 1);
    if (onEnd)
        onEnd();
}

void Tweens::cancel(const Clip& clip)
{
    std::erase_if(running_, [&](const Tween& tween) { return tween.lineage.clip() == &clip; });
}

void Tweens::update()
{
    std::erase_if(running_, [](const Tween& tween) { return tween.lineage.isRetired(); });
    const auto hasEnded = [this](const Tween& tween) { return tween.end <= now_; };
    for (const Tween& tween : running_) {
        const qreal shareOfTime = qreal((now_ - tween.start).count()) / qreal((tween.end - tween.start).count());
        apply(tween.lineage.clip()->geometry, tween.from, tween.to,
              hasEnded(tween) ? 1 : shareOfWay(tween.from, tween.to, shareOfTime));
    }
    // One at a time, because a callback may start or cancel any tween.
    for (auto ended = std::ranges::find_if(running_, hasEnded); ended != running_.end();
         ended = std::ranges::find_if(running_, hasEnded)) {
        const Tween tween = std::move(*ended);
        running_.erase(ended);
        if (tween.onEnd && !tween.lineage.isRetired())
            tween.onEnd();
    }
}

std::optional<Duration> Tweens::nextEnd() const
{
    if (running_.empty())
        return std::nullopt;
    return std::ranges::min_element(running_, {}, &Tween::end)->end;
}

bool Tweens::isZooming() const
{
    return std::ranges::any_of(running_, [](const Tween& tween) { return tween.to.scaleX.has_value(); });
}

} // namespace pindle
