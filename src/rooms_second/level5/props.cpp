// Level 5's props.
#include "rooms_second/props.h"
#include "rooms_second/item_room.h"
#include "rooms_second/level5/level5.h"
#include "rooms_second/level5/names.h"

namespace pindle::level5 {

using namespace steps;

void bindProps(Library& library)
{
    // What the four locks open
    library.bind<PickupHolder>("aswredy_929", {.offers = {tin}});             // the washstand's cupboard
    library.bind<PickupHolder>("n_803", {.offers = {heartKey}});              // the casket
    library.bind<PickupHolder>("Symbol6copy14_762", {.offers = {tinOpener}}); // the chest's flap
    library.bind<PickupHolder>("Symbol4copy15_725", {.offers = {crank}});     // the trunk

    // What the items open
    library.bind<PickupHolder>("dsgrrfcj_919", {.offers = {cord}});                 // the washstand's drawer
    library.bind<PickupHolder>("i__730", {.offers = {cord}});                       // the same, in the wider views
    library.bind<PickupHolder>("_0copy8_737", {.frame = bedUp, .offers = {stick}}); // the bed
    library.bind<TimedChain>("_0driytl_788",                                        // the chest's drawer
                             {.last = chestDrawerOut, .scripts = {{chestDrawerOut, offer(hook)}}});

    // In the panels
    library.bind<TimedChain>("dsfsfdfdf_884", // the tin
                             {.last = tinLidUp, .scripts = {{1, target(tinLid)}, {tinLidUp, offer(cloverKey)}}});
    library.bind<TimedChain>(
        "Symbol6copy16_878", // the stick
        {.first = stickPulledTight,
         .last = stickAsPole,
         .scripts = {{1, target(stickTip)},
                     {stickWithHook, target(looseHook)},
                     {stickWithCord, onClick("pullTight", "hits", showFrame(self, stickPulledTight))},
                     {stickAsPole, {set(poleMade), offer(pole)}}}});

    library.bind<ExitClip>("Symbol2copy17_718", {.last = 2}); // the door
}

} // namespace pindle::level5
