/*
 * Runs a level whose scenes surround one hub, and lets a press on a use target spend the item
 * selected last. Entering a frame leads through entered(), which wires the hub on frame 1, hands
 * over to the scenes, and on the last frame runs the end step before winning. Selecting an icon
 * stores the item in dummy_ and may open its panel; Allhit_fun() later looks dummy_ up in the use
 * table. p1_ ties the two panel methods together, so that a second panel cannot open over the
 * first.
 */
#include "rooms_first/hub_room.h"

#include <algorithm>

namespace pindle {
namespace {

const Room::Pickups pickups{.handler = "addToinventory", .prefix = "thinks", .event = On::press, .taken = flags::temp};

const InventoryBar::Layout barLayout{.bar = "inventory",
                                     .iconPrefix = "obj",
                                     .next = "Next_inv",
                                     .previous = "prev_inv",
                                     .nextBlocker = "nhit_mc",
                                     .previousBlocker = "phit_mc",
                                     .parked = {84.75, -815.3}};

const Scenes::Controls controls{.backButton = "bck_btn",
                                .backEvent = On::press,
                                .backDelay = 0ms,
                                .zoomAreaPrefix = "zhit",
                                .zoomAreaSuffix = "_mc",
                                .zoomAreaEvent = On::press};

const TweenTo openPlace{.x = 619, .y = 352};
const TweenTo closedPlace{.x = 619, .y = 1352};

} // namespace

HubRoom::HubRoom(const Row& row)
    : Room(row.level, pickups, barLayout, row.itemCount), panels_(row.panels), uses_(row.uses), onEnd_(row.onEnd),
      scenes_(*this, controls, row.map)
{
}

void HubRoom::entered(int frame)
{
    stop();
    if (frame == 1)
        enterHub();
    scenes_.entered();
    if (frame == totalFrames()) {
        onEnd_({*this, *this});
        win();
    }
}

void HubRoom::enterHub()
{
    showOphide(false);
    wireOwnOptions();
    // Frame 1 comes round on every return to the hub. The wiring above is repeated each time, but
    // the clock and the bar are started on the first visit only.
    if (std::exchange(game_, true))
        return;
    child("stop_mc").hide();
    startClock();
    bar().start(On::click, [this](Item item) { selectFun(item); });
}

void HubRoom::selectFun(Item item)
{
    // Stored before the panel check, so an item without a panel, or one picked while a panel is
    // open, still becomes the held one. That is how the battery reaches the open phone panel in
    // level 2.
    dummy_ = item;
    bar().glow(item);
    const auto panel = std::ranges::find(panels_, item, &Panel::item);
    if (p1_ || panel == panels_.end())
        return;
    showPanel(*panel, true).child("close", panel->number).arm(On::click, "close", [this, panel] {
        closePanel(*panel);
    });
}

void HubRoom::closePanel(const Panel& panel)
{
    bar().fillnull();
    // The argument is evaluated first: the panel is closed and p1_ is false before onClose changes
    // the icon or uses the item up.
    panel.onClose({*this, showPanel(panel, false)});
}

Clip& HubRoom::showPanel(const Panel& panel, bool shown)
{
    p1_ = shown;
    showOphide(shown);
    child("stop_mc").setVisible(shown);
    bar().setAway(panel.item, shown);
    Clip& clip = child("panel" + std::to_string(panel.number) + "_mc");
    clip.tween(shown ? openPlace : closedPlace, 0ms);
    return clip;
}

void HubRoom::Allhit_fun()
{
    const Cue cue{*this, *this};
    const auto use = std::ranges::find(uses_, dummy_, &Use::item);
    // An absent clip fails showsFrame, which keeps a row from firing outside its scene. The first
    // row found for the item is the one tried.
    if (use == uses_.end() || isSet(use->done) || !steps::showsFrame(use->clip, use->frame)(cue))
        return;
    set(use->done);
    useUp(use->item);
    bar().fillnull();
    use->then(cue);
}

Step steps::useTarget(const Path& path)
{
    // The cast is to a reference, so pressing such a target in another kind of room throws
    // std::bad_cast.
    return onPress("Allhit_fun", path, [](const Cue& cue) { dynamic_cast<HubRoom&>(cue.room).Allhit_fun(); });
}

} // namespace pindle
