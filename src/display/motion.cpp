/*
 * Works out a pose for a frame by multiplying a chain of fixed and keyed poses. Fixed poses are
 * folded together as they are appended, so only keyed links cost work per frame. Each link's keys
 * are blended, turned into a transform about the pivot, and set within the pose so far.
 */
#include "display/motion.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace pindle {
namespace {

Pose within(const Pose& outer, const Pose& inner)
{
    return {inner.transform * outer.transform, inner.alpha * outer.alpha};
}

Key valuesAt(const std::vector<Key>& keys, int frame)
{
    // The first key after the frame. Before the first key and after the last, the nearest key
    // holds.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return keys.front();
    Key values = *std::prev(next);
    if (next == keys.end() || next->jumps)
        return values;

    // With keys on frames 1 and 11, frame 6 is 5/10 of the way before easing.
    const qreal share =
        QEasingCurve(next->ease).valueForProgress(qreal(frame - values.frame) / (next->frame - values.frame));
    for (auto value :
         {&Key::x, &Key::y, &Key::scaleX, &Key::scaleY, &Key::rotation, &Key::skewX, &Key::skewY, &Key::alpha})
        values.*value = std::lerp(values.*value, (*next).*value, share);
    return values;
}

Pose poseOf(const Key& key, QPointF pivot)
{
    QTransform transform;
    // Read from the bottom up: the pivot goes to the origin, so scale, skew and rotation leave it
    // in place.
    transform.translate(key.x + pivot.x(), key.y + pivot.y())
        .rotate(key.rotation)
        .shear(std::tan(qDegreesToRadians(key.skewX)), std::tan(qDegreesToRadians(key.skewY)))
        .scale(key.scaleX, key.scaleY)
        .translate(-pivot.x(), -pivot.y());
    return {transform, key.alpha};
}

} // namespace

void Motion::append(const Pose& pose)
{
    Pose& last = links_.empty() ? outer_ : links_.back().inner;
    last = within(last, pose);
}

void Motion::append(std::vector<Key> keys, QPointF pivot)
{
    // valuesAt needs at least one key.
    if (!keys.empty())
        links_.push_back({std::move(keys), pivot, {}});
}

Pose Motion::at(int frame) const
{
    Pose pose = outer_;
    for (const Link& link : links_)
        pose = within(within(pose, poseOf(valuesAt(link.keys, frame), link.pivot)), link.inner);
    return pose;
}

} // namespace pindle
