/*
 * Turns pointer positions into events on clips. Each move, press or release first pulls the
 * dragged clip along, then picks the topmost clip under the point, and sends the event from that
 * clip up to the root. The target is held as a Lineage throughout, because handlers may take clips
 * off the stage.
 */
#include "display/pointer.h"

#include "display/clip.h"

#include <algorithm>

namespace pindle {
namespace {

std::optional<QPointF> undo(const QTransform& transform, QPointF point)
{
    // A clip scaled to zero has no inverse, and so cannot be hit.
    bool invertible = false;
    const QTransform inverse = transform.inverted(&invertible);
    return invertible ? std::optional(inverse.map(point)) : std::nullopt;
}

/// A mask that is being dragged will be under the pointer wherever that goes, so it shuts nothing out.
Clip* pick(Clip& clip, QPointF inParent, QPointF onStage, const Clip* dragged)
{
    if (!clip.isVisible() || clip.letsTapsThrough || clip.isMask())
        return nullptr;
    const Symbol& symbol = clip.symbol();
    const auto point = undo(clip.geometry.transform(), inParent);
    if (!point || (symbol.crop && !symbol.crop->contains(*point)))
        return nullptr;
    if (clip.mask() && clip.mask() != dragged && !clip.mask()->boundsOnStage().contains(onStage))
        return nullptr;

    // From the top down, so the first hit is what the user sees in front.
    for (auto content = clip.contents().rbegin(); content != clip.contents().rend(); ++content) {
        if (content->clip) {
            if (Clip* found = pick(*content->clip, *point, onStage, dragged))
                return clip.takesChildrenTaps ? &clip : found;
        } else if (!content->placement->letsTapsThrough) {
            const auto inDrawing = undo(content->pose.transform, *point);
            if (inDrawing && content->placement->drawing->contains(*inDrawing))
                return &clip;
        }
    }
    // The text box comes last, since any content that takes the tap goes before it.
    return symbol.textField && symbol.textField->box.contains(*point) ? &clip : nullptr;
}

} // namespace

void Pointer::move(QPointF position)
{
    const Lineage target = arrive(position);
    hover(target);
    send(On::move, target);
    // A copy, because onMove may itself replace or clear grab_.
    if (const auto grab = grab_; grab && !grab->owner.isRetired())
        grab->onMove(position);
}

void Pointer::press(QPointF position)
{
    const Lineage target = arrive(position);
    hover(target);
    pressed_ = target.clip()->weak_from_this();
    send(On::press, target);
}

void Pointer::release(QPointF position)
{
    const Lineage target = arrive(position);
    // A click needs the same clip at press and release. After cancel, or once the pressed clip is
    // gone, the lock gives null, which no target equals.
    const bool isClick = std::exchange(pressed_, {}).lock().get() == target.clip();
    send(On::release, target);
    // Emptied before the call, so that onRelease can set up a new grab that lasts.
    if (const auto grab = std::exchange(grab_, std::nullopt); grab && !grab->owner.isRetired())
        grab->onRelease(position);
    // A release handler may have removed the target.
    if (isClick && target.clip()->isOnStage())
        send(On::click, target);
}

void Pointer::cancel()
{
    // Forgetting the press first is what keeps release from making a click.
    pressed_.reset();
    release(position_);
}

Clip& Pointer::targetAt(QPointF position) const
{
    Clip* found = pick(root_, position, position, dragged_.lock().get());
    return found ? *found : root_;
}

bool Pointer::showsHandCursor() const
{
    // One clip on the way up to the root is enough, so a button's children show the hand too.
    return std::ranges::any_of(Lineage(targetAt(position_)), &Clip::showsHandCursor);
}

void Pointer::startDrag(Clip& clip)
{
    dragged_ = clip.weak_from_this();
    pullDragged();
}

void Pointer::stopDrag(const Clip& clip)
{
    if (dragged_.lock().get() == &clip)
        dragged_.reset();
}

void Pointer::grab(Clip& owner, std::function<void(QPointF)> onMove, std::function<void(QPointF)> onRelease)
{
    grab_ = {Lineage(owner), std::move(onMove), std::move(onRelease)};
}

Lineage Pointer::arrive(QPointF position)
{
    position_ = position;
    // Before the pick, so that the target is found with the dragged clip already in its new place.
    pullDragged();
    return Lineage(targetAt(position));
}

void Pointer::hover(const Lineage& target)
{
    if (hovered_.clip() == target.clip())
        return;
    // hovered_ changes before any handler runs, so a handler that moves the pointer again compares
    // with the new target.
    const Lineage left = std::exchange(hovered_, target);
    if (left.clip() && left.clip()->isOnStage())
        send(On::out, left);
    send(On::over, target);
}

void Pointer::send(On event, const Lineage& target)
{
    // Gathered first, so that a handler attached along the way does not see this event.
    std::vector<std::pair<Clip*, std::shared_ptr<const Handlers::Entry>>> calls;
    // The deepest clip's handlers come first, the root's last.
    for (const auto& clip : target) {
        for (auto& entry : clip->handlers.of(event))
            calls.emplace_back(clip.get(), std::move(entry));
    }
    for (const auto& [clip, entry] : calls) {
        if (!entry->detached)
            entry->handler({*clip, *target.clip(), position_});
    }
}

void Pointer::pullDragged()
{
    // moveTo works in the parent's coordinates, hence the conversion from the stage.
    if (const auto clip = dragged_.lock())
        clip->moveTo(clip->parent().toLocal(position_));
}

} // namespace pindle
