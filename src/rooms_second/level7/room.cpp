// Level 7's zoom views, darkness and items.
#include "rooms_second/level7/level7.h"
#include "rooms_second/level7/names.h"
#include "rooms_second/zoom_room.h"

namespace pindle::level7 {
namespace {

using namespace steps;

/// The story moves on between views: the maze and the lady come with a zoom-in, and her dance after a zoom-out.
/// Once the torch is taken, a zoom view lies in `gloom`, and outside the torch the overview is seen in the dark.
ZoomRoom::Overview overview()
{
    constexpr int danceFrame = 42, widePoolFrame = 2;
    const Path darkness = picture("blackbg");
    const Path lady = picture("ghtt.ght");
    const Step showMaze = {showFrame(picture("box5"), mazeFrame), showFrame(picture("ghost2"), 1)};
    const Step dance = {reveal(darkness), torchOff(), reveal(blocker), playFrom(picture("place3"), danceFrame)};
    const ZoomRoom::HotSpot wagon = {.factor = 8, .onTap = showFrame("gloom", widePoolFrame)};
    return {
        .hotSpots = {{4}, {15}, {8}, {15}, {5}, {8}, wagon, {8}, {8}, {8}, {10}, {12}},
        .zoomEvent = On::click,
        .onZoomIn = {when(ghostsSettled, once(mazeShown, showMaze)), hide(lady),
                     when(looks(fan, fanSpread), {set(ladySeen), reveal(lady)}), when(torchTaken, reveal("gloom"))},
        .onBack = when(torchTaken, reveal(darkness)),
        .onRest = {showFrame("gloom", 1), when(torchTaken, hide("gloom")), when(ladySeen, once(danceBegun, dance))}};
}

ItemRoom::Items items()
{
    return {
        .count = 8,
        .panels = {{fan, "panel1", "close1"},
                   {doll, "panel2", "close2", when(taken(candle), once(fr(1), useUp(doll)))}},
        .uses = {{windingKey, cageTarget, {playFrom(picture("place1"), 2), hide(self), spend(), interstitial()}},
                 {candle, lanternTarget, {playFrom(picture("place2"), 2), hide(self), spend()}},
                 {record, gramophoneTarget, {showFrame(picture("place3"), 2), hide(self), spend(), interstitial()}},
                 {quill, inkwellTarget, {playFrom(picture("place4"), 2), hide(self), spend()}},
                 {heartKey,
                  trapdoorTarget,
                  {playFrom(picture("place5"), 2), hide("/back_btn"), hide(self), spend(), interstitial()}},
                 {moth, dollTarget, {showFrame("/panel2.objj", mothSetFrame), spend(), interstitial()}}},
        .freefun = {{fan, fr(5), fanReturned}},
    };
}

} // namespace

void bindRoom(Library& library)
{
    library.bind<ZoomRoom>(
        "level7",
        {.level = 7, .overviews = {overview()}, .torch = {{torchTaken, picture("blackbg")}}, .items = items()});
}

} // namespace pindle::level7
