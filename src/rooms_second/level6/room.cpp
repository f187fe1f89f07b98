// Level 6's zoom views, darkness and items.
#include "rooms_second/level6/level6.h"
#include "rooms_second/level6/names.h"
#include "rooms_second/zoom_room.h"

namespace pindle::level6 {
namespace {

using namespace steps;

/// The room starts dark, with only the light switch's hot spot. Once the lamp is on, a zoom view lies in `gloom`, and
/// outside the torch the overview is seen in the dark.
ZoomRoom::Overview overview()
{
    return {.hotSpots = {{4}, {4}, {11}, {8}, {5}, {5}, {8}, {24}, {20}, {5}},
            .zoomEvent = On::click,
            .onEnter = {showHotSpots(false), reveal("hit1")},
            .onZoomIn = {hide("blhit"), when(lightOn, reveal("gloom"))},
            .onBack = reveal("blackbg"),
            .onRest = {reveal("blhit"), when(lightOn, {hide("blhit"), hide("gloom")})}};
}

ItemRoom::Items items()
{
    const Path hearth = picture("place1");
    return {
        .count = 8,
        .panels = {{starChart, "panel1", "close1"},
                   {locket, "panel2", "close2"},
                   {pocketWatch, "panel3", "close3"},
                   {photograph, "panel4", "close4"}},
        .uses = {{matches, hearthTarget, {playFrom(hearth, 2), hide(self), spend(), interstitial()}},
                 {goldenSun, orreryTarget, {playFrom(picture("place2"), 26), hide(self), spend()}},
                 {moonKey,
                  doorTarget,
                  {playFrom(picture("place3"), 2), hide("/back_btn"), hide(self), spend(), interstitial()}},
                 {watchKey, watchTarget, {showFrame("/panel3.objj", 2), hide(self), spend(), interstitial()}}},
        .freefun = {{starChart, fr(1)}, {locket, fr(2)}, {photograph, fr(3)}, {pocketWatch, fr(4)}},
        .onPickUp = {when(taken(goldenSun), once(fr(5), {playOn(hearth), zoomOut()})),
                     when(taken(moonKey), once(fr(7), showFrame(hearth, 1)))},
    };
}

} // namespace

void bindRoom(Library& library)
{
    library.bind<ZoomRoom>("level6",
                           {.level = 6, .overviews = {overview()}, .torch = {{lightOn, "/blackbg"}}, .items = items()});
}

} // namespace pindle::level6
