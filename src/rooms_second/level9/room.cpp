// Level 9's two overviews and its items.
#include "rooms_second/level9/level9.h"
#include "rooms_second/level9/names.h"
#include "rooms_second/level9/window.h"
#include "rooms_second/zoom_room.h"

namespace pindle::level9 {
namespace {

using namespace steps;

/// Gives an overview its way to the other one, which is there only while it is at rest.
ZoomRoom::Overview withArchway(const Path& button, const std::string& label, ZoomRoom::Overview overview)
{
    overview.onEnter = onPress("switch", button, goToScene(label));
    overview.onZoomIn = hide(button);
    overview.onRest = reveal(button);
    return overview;
}

ZoomRoom::Overview libraryOverview()
{
    const ZoomRoom::HotSpot painting{.factor = 7, .onTap = set(paintingSeen)};
    // Close on the window while there is work to do on it, and then far enough back to see the key below.
    const ZoomRoom::HotSpot window{.factor = 14, .later = {{sunriseSolved, 3}}};
    return withArchway("next_btt", "bg2", {.hotSpots = {{8}, painting, {5}, window, {9}, {5}, {15}, {15}, {5}}});
}

ZoomRoom::Overview conservatoryOverview()
{
    return withArchway("prev_btt", "bg1", {.hotSpots = {{5}, {3}, {6}, {9}, {9}, {9}, {9}}, .backButton = "pback_btn"});
}

std::vector<ItemRoom::Use> uses()
{
    std::vector<ItemRoom::Use> rows{
        {heartKey, seedBoxTarget, {showFrame("/panel2.objj", 2), hide(self), spend(), interstitial()}},
        {redVolume, bookGapTarget, {playFrom(redSet, 2), hide(self), spend()}},
        {sunKey, doorTarget, {hide("/back_btn"), playFrom(gardenDoor, 2), hide(self), spend(), interstitial()}},
        {bulb, urnTarget, {playFrom(urn, 2), spend()}},
        {dragonfly, hollowTarget, {showFrame(dragonflyDoor, 2), spend()}}};

    const Step shuffle = {set(windowFull), hide(self), showFrame(sunCabinet, tilesFrame), interstitial()};
    for (const Item pane : panes) {
        rows.push_back(
            {pane, windowTarget, {lightPane(pane), set(placed(pane)), when(allPanesPlaced(), shuffle), freeobject()}});
    }
    return rows;
}

ItemRoom::Items items()
{
    return {.count = 18,
            .panels = {{starChart, "panel1", "close1"},
                       {seedBox, "panel2", "close2", when(taken(bulb), once(seedBoxSpent, useUp(seedBox)))},
                       {fan, "panel3", "close3"},
                       {album, "panel4", "close4"}},
            .uses = uses(),
            .freefun = {{starChart, fr(2)}, {album, fr(3)}, {fan, fr(4)}}};
}

} // namespace

void bindRoom(Library& library)
{
    library.bind<ZoomRoom>("level9",
                           {.level = 9, .overviews = {libraryOverview(), conservatoryOverview()}, .items = items()});
}

} // namespace pindle::level9
