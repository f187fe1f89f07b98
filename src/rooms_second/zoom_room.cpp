/*
 * Runs a room as one picture that is scaled and moved under a fixed view. A tap goes to hitfun,
 * which takes off the torch, raises stop_mc and starts the zoom-in; a timer, kept in cto_, then
 * lowers stop_mc and shows the back button. Zooming out starts in backfun for the player or
 * backfunction1 for a prop, and both ways end in fun1. The current frame selects the overview
 * whose hot spots and steps are used.
 */
#include "rooms_second/zoom_room.h"

#include "display/stage.h"

namespace pindle {
namespace {

constexpr Duration zoomInTime = 1000ms;
constexpr Duration zoomOutTime = 500ms;
constexpr QSizeF viewSize(1147, 659);

/// Where a zoom ends: at exactly the factor, with the picture's point in the middle of the view.
TweenTo centerOn(QPointF point, qreal factor)
{
    // For factor 2 and the point (300, 200), x is 573.5 - 600 = -26.5 and y is 329.5 - 400 =
    // -70.5, which puts the point at (573.5, 329.5), the middle.
    return {.x = viewSize.width() / 2 - point.x() * factor,
            .y = viewSize.height() / 2 - point.y() * factor,
            .scaleX = factor,
            .scaleY = factor};
}

ZoomRoom& zoomRoomOf(const Cue& cue)
{
    // The cast throws if one of these steps is run in a room of another kind.
    return dynamic_cast<ZoomRoom&>(cue.room);
}

} // namespace

ZoomRoom::ZoomRoom(const Row& row)
    : ItemRoom(row.level, row.items, {}), overviews_(row.overviews), torch_(row.torch),
      leavesBlockerToProps_(row.leavesBlockerToProps)
{
}

void ZoomRoom::entered(int frame)
{
    stop();
    // Taken once, before any zoom has changed the scale, and needed by every zoom-out.
    if (!restingScale_)
        restingScale_ = {child("baseImage").geometry.scaleX, child("baseImage").geometry.scaleY};
    if (frame == 1)
        scheduleStart();

    Clip& backButton = child(overview().backButton);
    backButton.hide();
    backButton.arm(On::press, "back", [this] { backfun(); });
    for (int number = 1; number <= std::ssize(overview().hotSpots); ++number) {
        child("hit", number).takesChildrenTaps = true;
        child("hit", number).arm(overview().zoomEvent, "zoom", [this, number] { hitfun(number); });
    }
    if (torch_) {
        cue().at(torch_->cover).letsTapsThrough = true;
        child("mask_mc").letsTapsThrough = true;
    }
    overview().onEnter(cue());
}

void ZoomRoom::startGame()
{
    // Not during a zoom-in that was begun in the moment since the overview was entered.
    if (cto_ == 0)
        child("stop_mc").hide();
    ItemRoom::startGame();
}

void ZoomRoom::hitfun(int number)
{
    const HotSpot& spot = overview().hotSpots[size_t(number - 1)];
    // The factor is chosen before onTap runs, so a flag set by the tap counts from the next zoom.
    const qreal factor = spot.later && isSet(spot.later->first) ? spot.later->second : spot.factor;
    spot.onTap(cue());
    suspendTorch();
    child("stop_mc").show();
    child("baseImage").tween(centerOn(child("hit", number).geometry.position(), factor), zoomInTime);
    showHotSpots(false);
    overview().onZoomIn(cue());
    cto_ = delay(zoomInTime, [this] {
        cto_ = 0;
        child("stop_mc").hide();
        child(overview().backButton).show();
    });
}

void ZoomRoom::backfun()
{
    overview().onBack(cue());
    stage().timers().cancel(std::exchange(cto_, 0));
    zoomOut([this] { fun1(); });
}

// Unlike backfun, this raises stop_mc for the way out and leaves it to fun2 to lower it, or to the
// level's props.
void ZoomRoom::backfunction1()
{
    child("stop_mc").show();
    zoomOut([this] { fun2(); });
    overview().onZoomOut(cue());
}

void ZoomRoom::zoomOut(Action onEnd)
{
    // A zoom-in begun now would take over the picture's tween, and this end with it, which brings the overview back.
    zoomingOut_ = true;
    showHotSpots(false);
    child(overview().backButton).hide();
    child("baseImage")
        .tween({.x = 0, .y = 0, .scaleX = restingScale_->x(), .scaleY = restingScale_->y()}, zoomOutTime,
               std::move(onEnd));
}

void ZoomRoom::fun2()
{
    if (!leavesBlockerToProps_)
        child("stop_mc").hide();
    fun1();
}

/// The overview is back.
void ZoomRoom::fun1()
{
    // Cleared first, because showHotSpots(true) shows nothing while it is set.
    zoomingOut_ = false;
    showHotSpots(true);
    if (torch_ && isSet(torch_->flag))
        maskfun();
    // Comes last so that a level can undo part of this, as level 8 does with hit17.
    overview().onRest(cue());
}

void ZoomRoom::maskfun()
{
    // Without a keepsCover flag that is set, the cover goes and the mask alone limits what is
    // seen.
    cue().at(torch_->cover).setVisible(torch_->keepsCover && isSet(*torch_->keepsCover));
    Clip& torch = child("mask_mc");
    torch.show();
    child("baseImage").setMask(&torch);
    stage().pointer().startDrag(torch);
}

void ZoomRoom::suspendTorch()
{
    if (!torch_)
        return;
    child("baseImage").setMask(nullptr);
    child("mask_mc").hide();
    stage().pointer().stopDrag(child("mask_mc"));
}

void ZoomRoom::showHotSpots(bool shown)
{
    // A step that asks for the hot spots during a zoom-out is overruled here, and fun1 shows them
    // at the end.
    for (int number = 1; number <= std::ssize(overview().hotSpots); ++number)
        child("hit", number).setVisible(shown && !zoomingOut_);
}

namespace steps {

Path picture(const Path& child)
{
    return "/baseImage." + child;
}

Step zoomOut()
{
    return [](const Cue& cue) { zoomRoomOf(cue).backfunction1(); };
}

Step torchOn()
{
    return [](const Cue& cue) { zoomRoomOf(cue).maskfun(); };
}

Step torchOff()
{
    return [](const Cue& cue) { zoomRoomOf(cue).suspendTorch(); };
}

Step showHotSpots(bool shown)
{
    return [=](const Cue& cue) { zoomRoomOf(cue).showHotSpots(shown); };
}

} // namespace steps
} // namespace pindle
