// Level 3's props.
#include "room/props.h"
#include "rooms_first/level3/level3.h"
#include "rooms_first/level3/names.h"
#include "rooms_first/scene_room.h"

namespace pindle::level3 {
namespace {

using namespace steps;

/// The broom becomes a magnet. Its panel fits the spike, which brings it to frame 2; it takes the rest itself.
StagedFixture::Row broomStages()
{
    return {{2, onPress("hitm1func", "hitm1", takes(wire, showFrame(self, 3)))},
            {3, after(beat, showFrame(self, 4))},
            {4, after(beat, showFrame(self, 5))},
            {5, {set(wireWound), onPress("hitl_mcfun", "hitl_mc", takes(toggleSwitch, showFrame(self, 6)))}},
            {6, {set(switchFitted), onPress("lastfunc", "lasthit", takes(battery, showFrame(self, 7)))}},
            {7, after(beat, showFrame(self, 8))},
            {8, {set(batteryFitted), offer(magnet)}}};
}

} // namespace

void bindProps(Library& library)
{
    library.bind<PickupHolder>("workshop_book", {.offers = {bellKey}});
    library.bind<PickupHolder>("_33t3tcopy_1260", {.offers = {knife}});            // The drawer with the dials
    library.bind<PickupHolder>("_33t3t_1268", {.frame = 3, .offers = {gearPlan}}); // The drawer with the keyhole
    library.bind<PickupHolder>("Symbol5copy9_1275", {.offers = {toggleSwitch}});   // The strongbox
    library.bind<PickupHolder>("f0pcopy_1309", {.offers = {tin}});                 // The trunk's lid
    library.bind<SceneLink>("yuoih_1273",                                          // The cupboard's left door
                            {.link = "hit_mc", .scene = "s11", .then = restore(strongboxOpen, "self_mc", 2)});
    library.bind<SceneLink>("tyiod_1283", // Its right door
                            {.link = "hit1_mc", .scene = "s16", .then = hideOnceTaken(wire, "object9")});

    // In the item panels
    library.bind<StagedFixture>("Symbol9copy2_1399", broomStages());
    library.bind<PickupHolder>("dcopy2_1405", {.frame = 3, .offers = {butterflyKey}}); // The football
    library.bind<PickupHolder>("ghgcopy5_1410", {.frame = 3, .offers = {handLamp}});   // The tin
    library.bind<PickupHolder>("errehrehcopy5_1413", {.offers = {battery}});           // The hand lamp
}

} // namespace pindle::level3
