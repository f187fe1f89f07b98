// Level 8's room picture and props.
#include "rooms_second/props.h"
#include "rooms_second/level8/level8.h"
#include "rooms_second/level8/names.h"
#include "rooms_second/zoom_room.h"

namespace pindle::level8 {
namespace {

using namespace steps;

/// Each click on `zs` shows the next frame, for as long as the artwork carries it.
Step clickThrough()
{
    return onClick("next", "zs", nextFrame(self));
}

/// The chest puts the lamp out and leaves a torch; the night-light then wakes the robot in it.
void bindLights(Library& library)
{
    const Step lightTorch = {hide("zss1"), showHotSpots(), set(torchLit), torchOn(), showFrame(self, 53)};
    const Step goDark = {hide(blocker), reveal(cover), reveal(nightfall), showHotSpots(false),
                         onClick("light", "zss1", lightTorch)};
    library.bind<StagedFixture>("Symbol7copy12_254", // The toy chest
                                {{52, {stop(), goDark}},
                                 {53, stop()},
                                 {54, {stop(), target(robotTarget)}},
                                 {63, {stop(), offer(heartKey)}},
                                 {64, stop()}});

    // The dark lets taps through. Pressed before the torch, this switch would move the chest on to the wrong stop.
    const Step shine = {playOn(chest), hide("zss1"),        set(nightLightOn),
                        reveal(cover), showFrame(cover, 2), showFrame(self, 3)};
    library.bind<StagedFixture>("cxvvcopy_300", // The night-light
                                {{2, {stop(), hide(blocker), onClick("light", "zss1", when(torchLit, shine))}}});
}

void bindCupboard(Library& library)
{
    library.bind<PickupHolder>("Symbol5copy77_289", {.offers = {pencilBox}});

    const auto opensSlowly = [](int last, const std::vector<Item>& items) -> TimedChain::Row {
        return {.last = last, .scripts = {{2, reveal(panelBlocker)}, {last, {hide(panelBlocker), offerAll(items)}}}};
    };
    library.bind<TimedChain>("Symbol5copy76_284", opensSlowly(4, {trackPiece, nestingDolls, tassel}));
    library.bind<TimedChain>("Symbol5copy75_279", opensSlowly(5, {paperMoon, doorKey}));
}

/// The moon's spell wakes every toy, and the baby's lullaby sends them to sleep, the monkey at the door too.
/// Each zoom-out here leaves the blocker up, for the monkey or the theatre's next stop to lower.
void bindTheatre(Library& library)
{
    const Step lullaby = {playFrom(monkey, 47), playFrom(picture("cup1.robot"), 2), hide(picture("place7.steam"))};
    library.bind<TimedChain>("Symbol14_308", // The theatre
                             {.last = 4,
                              .scripts = {{4, onClick("hatch", "zs1", playFrom(self, 5))},
                                          {17, {stop(), target(dancerTarget)}},
                                          {32, {stop(), offer(tile), target(skyTarget)}},
                                          {50, zoomOut()},
                                          {55, {stop(), playOn(spell)}},
                                          {56, {stop(), onClick("pull", "zs1", {zoomOut(), playFrom(self, 57)})}},
                                          {61, {stop(), hide(blocker), target(cradleTarget)}},
                                          {79, {stop(), lullaby}}}});
    library.bind<OneShotAnimation>(
        "vgdsfg_307", // The spell
        {.last = 20, .onLast = {playOn(theatre), playOn(chest), playOn(railway), playOn(monkey)}});
    library.bind<StagedFixture>("Symbol17copy15_323", // The monkey
                                {{2, hide(blocker)}, {46, playFrom(self, 19)}, {63, stop()}});
}

void bindPanelProps(Library& library)
{
    library.bind<StagedFixture>("Symbol3copy17_406", // The pencil box
                                {{1, clickThrough()},
                                 {2, setLook(pencilBox, 2)},
                                 {3, {setLook(pencilBox, 3), offerAll({hourHand, minuteHand})}}});
    library.bind<TimedChain>("dsc_411", // The nesting dolls
                             {.first = 5,
                              .last = 6,
                              .scripts = {{1, clickThrough()},
                                          {2, setLook(nestingDolls, 2)},
                                          {3, setLook(nestingDolls, 3)},
                                          {4, setLook(nestingDolls, 4)},
                                          {6, {setLook(nestingDolls, 6), offer(baby)}}}});
}

} // namespace

void bindProps(Library& library)
{
    library.bind<StagedFixture>("dfhugyuijkuhokljilo_253", // The room picture
                                {{1,
                                  {offer(windingKey), targetUntilUsed(curtainTarget), targetUntilUsed(padlockTarget),
                                   targetUntilUsed(ribbonTarget), targetUntilUsed(puzzleTarget),
                                   targetUntilUsed(trackTarget), targetUntilUsed(doorTarget)}}});
    bindLights(library);
    bindCupboard(library);
    bindTheatre(library);
    bindPanelProps(library);

    library.bind<StagedFixture>("Symbol10copy11_295", // The jack-in-the-box
                                {{1, clickThrough()}, {3, play()}, {32, {stop(), set(jackSprung)}}});
    library.bind<TimedChain>("CLACK_273", // The owl clock
                             {.first = 5,
                              .last = 8,
                              .scripts = {{1, clickThrough()},
                                          {3, target(clockTarget)},
                                          {5, reveal(panelBlocker)},
                                          {8, {set(clockStruck), hide(panelBlocker)}}}});
    library.bind<StagedFixture>("Symbol11copy14_303", // The railway
                                {{81, {stop(), target(engineTarget)}}, {106, stop()}, {107, stop()}});
    library.bind<PickupHolder>("Symbol16copy15_330", {.frame = 3, .offers = {scissors}}); // The puzzle's case
    library.bind<ExitClip>("Symbol23copy7_276", {.last = 20});
}

} // namespace pindle::level8
