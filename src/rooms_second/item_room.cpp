#include "rooms_second/item_room.h"

#include <algorithm>

namespace pindle {
namespace {

constexpr Duration panelSlide = 500ms;
/// The dimming behind an open panel. It stays put and fades in step with the slide: were it to slide with the panel,
/// its edge would sweep across the room.
constexpr char panelShade[] = "panel_shade";

Room::Pickups pickups(const ItemRoom::Manner& manner)
{
    return {.handler = "addstoragefunction", .prefix = "thing", .event = manner.tapEvent, .taken = flags::th};
}

InventoryBar::Layout barLayout(const ItemRoom::Manner& manner)
{
    return {.bar = "storagedevice",
            .iconPrefix = "stobj",
            .next = "next_inv",
            .previous = "prev_inv",
            .nextBlocker = "nhit",
            .previousBlocker = "phit",
            .slotCount = 30,
            .lastPage = manner.lastPage,
            .switchedOffAlpha = manner.switchedOffAlpha};
}

ItemRoom& itemRoomOf(const Cue& cue)
{
    return dynamic_cast<ItemRoom&>(cue.room);
}

} // namespace

ItemRoom::ItemRoom(int level, Items items, const Manner& manner)
    : Room(level, pickups(manner), barLayout(manner), items.count), items_(std::move(items)), manner_(manner)
{
}

/// The bar is set up at once, not with the start: the first picture must show it empty.
void ItemRoom::created()
{
    bar().start(On::press, [this](Item item) { selectfun(item); });
    for (const Panel& panel : items_.panels) {
        child(panel.name).moveTo(manner_.panelGone);
        child(panel.name).hide();
    }
    child(panelShade).geometry.alpha = 0;
}

void ItemRoom::scheduleStart()
{
    delay(manner_.startDelay, [this] { startGame(); });
}

void ItemRoom::startGame()
{
    child("panel_stop_mc").hide();
    showOphide(false);
    if (!std::exchange(gamestart_, true))
        startClock();
}

Clip& ItemRoom::look(Item item)
{
    return bar().icon(item).child("obj", item.number);
}

void ItemRoom::pickUp(Item item)
{
    items_.onPickUp({*this, *this});
    addstorage(item);
}

void ItemRoom::addstorage(Item item)
{
    bar().add(item);
}

void ItemRoom::selectfun(Item item)
{
    bar().glow(item);
    dummy_ = item;
    const auto panel = std::ranges::find(items_.panels, item, &Panel::item);
    if (panel != items_.panels.end() && !panelvar1_)
        openPanel(*panel);
}

void ItemRoom::openPanel(const Panel& panel)
{
    showPanel(panel, true);
    child(panel.name).child(panel.closeButton).arm(On::click, "close", [this, &panel] { closePanel(panel); });
    if (manner_.clearsGlowsOnOpening)
        bar().fillnull();
}

void ItemRoom::closePanel(const Panel& panel)
{
    // Its button can still be hit as it slides away, by when another panel may be open.
    if (panelvar1_ != &panel)
        return;
    showPanel(panel, false);
    panel.onClose({*this, child(panel.name)});
    if (!manner_.clearsGlowsOnOpening)
        bar().fillnull();
}

void ItemRoom::showPanel(const Panel& panel, bool shown)
{
    panelvar1_ = shown ? &panel : nullptr;
    dummy_.reset();
    showOphide(shown);
    child("panel_stop_mc").setVisible(shown);
    bar().setAway(panel.item, shown);
    const QPointF place = shown ? manner_.panelShown : manner_.panelGone;
    child(panel.name).show();
    child(panel.name).tween({.x = place.x(), .y = place.y()}, panelSlide);
    // From wherever it has got to, should a panel open again while the last one is still on its way out.
    child(panelShade).show();
    child(panelShade).tween({.alpha = shown ? 1.0 : 0.0}, panelSlide, [this, shown] {
        if (!shown)
            child(panelShade).hide();
    });
}

void ItemRoom::wireTarget(Clip& target)
{
    target.arm(manner_.tapEvent, "hitobject", [this](const PointerEvent& event) { hitobject(event.clip); });
}

void ItemRoom::hitobject(Clip& target)
{
    if (!dummy_)
        return;
    const Cue cue{*this, target};
    for (const Use& use : items_.uses) {
        if (use.item == dummy_ && use.target == numberIn(target.name()) && use.needs(cue))
            use.effects(cue);
    }
    stobjfixed();
}

/// Any tap on a target ends the hold, whether the item fitted or not.
void ItemRoom::stobjfixed()
{
    bar().fillnull();
    dummy_.reset();
}

void ItemRoom::freeobject()
{
    if (dummy_)
        useUp(*dummy_);
}

void ItemRoom::freefun(int number)
{
    const Consume& consume = items_.freefun.at(size_t(number - 1));
    if (isSet(consume.guard) || !bar().holds(consume.item) || !consume.needs({*this, *this}))
        return;
    set(consume.guard);
    useUp(consume.item);
}

namespace steps {

Step target(int number)
{
    return [=](const Cue& cue) { itemRoomOf(cue).wireTarget(cue.clip.child("hitstobj", number)); };
}

Step targetUntilUsed(int number)
{
    return {target(number), when(use(number), hide("hitstobj" + std::to_string(number)))};
}

Step freeobject()
{
    return [](const Cue& cue) { itemRoomOf(cue).freeobject(); };
}

Step spend()
{
    return {[](const Cue& cue) { cue.room.set(use(numberIn(cue.clip.name()))); }, freeobject()};
}

Step freefun(int number)
{
    return [=](const Cue& cue) { itemRoomOf(cue).freefun(number); };
}

Step give(Item item)
{
    return {[=](const Cue& cue) { itemRoomOf(cue).addstorage(item); }, set(th(item.number))};
}

} // namespace steps
} // namespace pindle
