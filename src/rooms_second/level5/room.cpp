// Level 5's scenes and items.
#include "rooms_second/level5/level5.h"
#include "rooms_second/level5/names.h"
#include "rooms_second/scene_item_room.h"

namespace pindle::level5 {
namespace {

using namespace steps;

/// The scenes all look at one furnished room, so each restores whichever pieces it has.
Step restoreFurniture()
{
    // Inside `onIfPresent`, `self` is the piece found at the path, not the clip whose script is
    // running, so one short step serves every row of the list below.
    const auto piece = [](Flag flag, const Path& path, int frame) {
        return when(flag, onIfPresent(path, showFrame(self, frame)));
    };
    // Pieces go straight to their end frames, so the animations are not replayed: the crank plays
    // the bed from frame 2, but a later entry puts it on `bedUp`, 13, where the stick is on offer.
    // `win` comes before `win.hoist`, because the hoist is looked up inside it.
    return {piece(cupboardOpen, "cup.cu2", 2),
            piece(casketOpen, "box", 2),
            piece(flapOpen, "cup2.r1", 2),
            piece(trunkOpen, "box2", 2),
            piece(washDrawerOpen, "cup.cu1", 2),
            piece(bedRaised, "bed", bedUp),
            piece(chestDrawerOpen, "cup2.r2", chestDrawerOut),
            piece(doorFreed, "win", 2),
            piece(doorFreed, "win.hoist", hoistDone)};
}

// Nine views open from `bg1`. The other four, 4, 6, 9 and 12, open only through a zoom area of the
// view that their `back` returns to.
Scenes::Map map()
{
    const Step furniture = restoreFurniture();
    // Takes away the way into a solved lock. `casketDials` is 1, so once `casketOpen` is set, each
    // entry of `zoom3` hides `zss1` and `zoom4` can't be reached from there.
    const auto closeOnce = [](Flag solved, int zoomArea) {
        return when(solved, hide("zss" + std::to_string(zoomArea)));
    };
    return {.bg1array = {"zoom1", "zoom2", "zoom3", "zoom5", "zoom7", "zoom8", "zoom10", "zoom11", "zoom13"},
            .zoomarray = {{casketDials, "zoom4"}, {cupboardDials, "zoom6"}, {flapTiles, "zoom9"}, {trunkMap, "zoom12"}},
            .scenes = {
                {.label = "bg1", .script = furniture},
                {.label = "zoom1", .back = "bg1", .script = set(starsSeen)},
                {.label = "zoom2", .back = "bg1", .script = {set(flowersSeen), furniture}},
                // The casket
                {.label = "zoom3",
                 .back = "bg1",
                 .zoomAreas = {casketDials},
                 .script = {closeOnce(casketOpen, casketDials), furniture}},
                {.label = "zoom4", .back = "zoom3", .script = furniture},
                // The washstand
                {.label = "zoom5",
                 .back = "bg1",
                 .zoomAreas = {cupboardDials},
                 .script = {targetUntilUsed(heartKeyhole), closeOnce(cupboardOpen, cupboardDials), furniture}},
                {.label = "zoom6", .back = "zoom5", .script = furniture},
                // The bed
                {.label = "zoom7", .back = "bg1", .script = {target(winch), furniture}},
                // The chest
                {.label = "zoom8",
                 .back = "bg1",
                 .zoomAreas = {flapTiles},
                 .script = {targetUntilUsed(cloverKeyhole), closeOnce(flapOpen, flapTiles), furniture}},
                {.label = "zoom9", .back = "zoom8", .script = furniture},
                // The window
                {.label = "zoom10", .back = "bg1", .script = {target(ring), furniture}},
                // The trunk
                {.label = "zoom11",
                 .back = "bg1",
                 .zoomAreas = {trunkMap},
                 .script = {closeOnce(trunkOpen, trunkMap), furniture}},
                {.label = "zoom12", .back = "zoom11", .script = furniture},
                // The door
                {.label = "zoom13",
                 .back = "bg1",
                 .script = {furniture, when(doorFreed, {hide("back_btn"), showFrame("door", 2)})}},
            }};
}

// In the use rows a path with a leading slash starts from the room; without it, it would be looked
// up from the tapped target.
ItemRoom::Items items()
{
    // Several of these flags can be set at once, so the looks must stay in rising order for the
    // last match to win. With hook and cord both fitted, the icon gets look 2 and then 3, and
    // stays at 3.
    const Step stickIconFollows = {when(hookFitted, setLook(stick, stickWithHook)),
                                   when(cordWound, setLook(stick, stickWithCord)),
                                   when(poleMade, setLook(stick, stickAsPole))};
    // The tin's look is named after the prop in its panel, not after its item number.
    const Step tinIconFollows = when(tinOpen, showFrame("/storagedevice.stobj2.obj5", tinLidUp));
    // `count` is the highest item number, not the number of items, as 7 is left out. `onPickUp`
    // runs for every item and `taken` stays true, so `once` keeps the tin and the stick from being
    // used up again. The item's flag is set before the hook, so taking the clover key already
    // discards the tin in that same pick-up.
    return {
        .count = 10,
        .panels = {{stick, "panel1_mc", "close1_mc", stickIconFollows},
                   {tin, "panel2_mc", "close2_mc", tinIconFollows}},
        .uses = {{heartKey,
                  heartKeyhole,
                  {hide(self), spend(), showFrame("/cup.cu1.s1", 2),
                   after(600ms, onIfPresent("/cup.cu1", showFrame(self, 2)))}},
                 {crank, winch, {hide(self), spend(), playFrom("/bed", 2)}},
                 {cloverKey, cloverKeyhole, {hide(self), spend(), showFrame("/cup2.r2", 2)}},
                 {tinOpener, tinLid, {spend(), showFrame("/panel2_mc.obj5", 2)}},
                 {pole, ring, {spend(), showFrame("/win", 2)}},
                 {hook, stickTip, {spend(), showFrame("/panel1_mc.stick", stickWithHook)}},
                 {cord, looseHook, {spend(), showFrame("/panel1_mc.stick", stickWithCord)}}},
        .onPickUp = {when(taken(cloverKey), once(tinDiscarded, useUp(tin))),
                     when(taken(pole), once(stickDiscarded, useUp(stick)))},
    };
}

} // namespace

void bindRoom(Library& library)
{
    // Both tables are built here, at binding, before there is any progress to look at. Whatever
    // depends on a flag must therefore sit in a step such as `when`, not in an `if` inside `map()`
    // or `items()`.
    library.bind<SceneItemRoom>("level5", {.level = 5, .map = map(), .items = items()});
}

} // namespace pindle::level5
