/*
 * Runs a level from its Row: scenes, a bar of items and item panels. Each frame change comes to
 * entered(), which prepares the main view on frame 1, hands over to Scenes, and wins on "end". A
 * tap on an icon holds a plain item through its h flag or opens the item's panel; takes() tests
 * that flag when a target is pressed. Spent items are marked by mi flags, which moveinventory()
 * passes on to the bar.
 */
#include "rooms_first/scene_room.h"

#include <algorithm>

namespace pindle {
namespace {

using namespace flags;

const Room::Pickups pickups{.handler = "addfun", .prefix = "object", .event = On::press, .taken = n};

const InventoryBar::Layout barLayout{.bar = "inventory",
                                     .iconPrefix = "obj",
                                     .next = "next_inv",
                                     .previous = "prev_inv",
                                     .nextBlocker = "next_hit",
                                     .previousBlocker = "prev_hit"};

const Scenes::Controls controls{.backButton = "back_btn",
                                .backEvent = On::click,
                                .backDelay = 100ms,
                                .zoomAreaPrefix = "hits",
                                .zoomAreaEvent = On::press};

std::string nameOf(const SceneRoom::Panel& panel)
{
    return "panel" + std::to_string(panel.number) + "_mc";
}

} // namespace

SceneRoom::SceneRoom(const Row& row)
    : Room(row.level, pickups, barLayout, row.itemCount), panels_(row.panels), showsBackdrop_(row.showsBackdrop),
      scenes_(*this, controls, row.map)
{
}

void SceneRoom::entered(int frame)
{
    stop();
    if (frame == 1)
        enterMainView();
    scenes_.entered();
    if (currentLabel() == "end")
        win();
}

void SceneRoom::enterMainView()
{
    showOphide(false);
    child("panel_mc").hide();
    wireOwnOptions();
    // Frame 1 comes round again whenever the player goes back to "pg1". What follows must happen
    // once only, or the clock and the bar would be started anew.
    if (std::exchange(gamestart_, true))
        return;
    startClock();
    child("invent_mc").hide();
    for (const Panel& panel : panels_)
        child(nameOf(panel)).hide();
    bar().start(On::press, [this](Item item) { inventobjfun(item); });
}

void SceneRoom::useUp(Item item)
{
    if (!panelOf(item))
        clear(h(item.number));
    set(mi(item.number));
    moveinventory();
}

void SceneRoom::moveinventory()
{
    for (int item = 1; item <= bar().itemCount(); ++item) {
        if (isSet(mi(item)))
            bar().useUp({item});
        clear(mi(item));
    }
}

// The old hold is dropped before the new one is set, so one plain item at most is held. While a
// panel is open, plain items can still be picked for use in it, but no second panel opens.
void SceneRoom::inventobjfun(Item item)
{
    bar().glow(item);
    objvarfunc();
    if (const Panel* panel = panelOf(item); !panel)
        set(h(item.number));
    else if (!panel_)
        openPanel(*panel);
}

/// Lets go of whichever plain item is held.
void SceneRoom::objvarfunc()
{
    for (int item = 1; item <= bar().itemCount(); ++item) {
        if (!panelOf({item}))
            clear(h(item));
    }
}

const SceneRoom::Panel* SceneRoom::panelOf(Item item) const
{
    const auto found = std::ranges::find(panels_, item, &Panel::item);
    return found == panels_.end() ? nullptr : &*found;
}

void SceneRoom::openPanel(const Panel& panel)
{
    showPanel(panel, true);
    set(h(panel.item.number));
    Clip& clip = child(nameOf(panel));
    clip.tween({.x = 600.75, .y = 321.9}, 0ms);
    // The reference points into panels_, which must therefore not change after construction.
    clip.child("close", panel.number).arm(On::press, "close", [this, &panel] { closePanel(panel); });
    panel.onOpen({*this, clip});
}

void SceneRoom::closePanel(const Panel& panel)
{
    bar().fillnull();
    showPanel(panel, false);
    panel.onClose({*this, child(nameOf(panel))});
}

void SceneRoom::showPanel(const Panel& panel, bool shown)
{
    panel_ = shown;
    showOphide(shown);
    child("panel_mc").setVisible(shown && showsBackdrop_);
    child(nameOf(panel)).setVisible(shown);
    bar().setAway(panel.item, shown);
}

Step steps::takes(Item item, const Step& step)
{
    // The item is used up before the step runs. For a plain item that clears h at once, so a
    // second press during a delayed step does nothing.
    return when(h(item.number), {useUp(item), [](const Cue& cue) { cue.room.bar().fillnull(); }, step});
}

Step steps::swingOpen(const Path& path)
{
    return on(path, {showFrame(self, 2), playFrom("swing", 2)});
}

} // namespace pindle
