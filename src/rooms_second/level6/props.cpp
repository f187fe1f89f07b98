// Level 6's room picture and props.
#include "rooms_second/props.h"
#include "rooms_second/level6/level6.h"
#include "rooms_second/level6/names.h"
#include "rooms_second/zoom_room.h"

namespace pindle::level6 {
namespace {

using namespace steps;

void bindPicture(Library& library)
{
    // Undoes the `showHotSpots(false)` of the overview's `onEnter`, which leaves only the switch's
    // `hit1` to tap.
    const Step hitfunc = showHotSpots();
    // `zss1` goes first, so the switch works once. `lightOn` is also what the overview's steps and
    // the room's torch entry test: from here on each zoom-in reveals `gloom`.
    const Step lightSwitch = {hide("zss1"), showFrame("li", 2), set(lightOn), hitfunc, torchOn()};
    library.bind<StagedFixture>(
        "DFXHGJHK_548",
        {{1,
          {letTapsThrough("charr"), hide("ghost1"), onClick("light", "zss1", lightSwitch), offer(pocketWatch),
           targetUntilUsed(hearthTarget), targetUntilUsed(orreryTarget), targetUntilUsed(doorTarget)}}});
}

/// The fire wakes the ghost and leaves a golden sun. Once that is taken, the ghost flickers three times and goes.
void bindHearth(Library& library)
{
    // The matches start this clip at frame 2. It must stop at 28, or the flicker would run before
    // the sun is taken; the room's `onPickUp` then plays it on. The ghost is still there from 18,
    // so 33 changes nothing, and the three flickers are its returns at 47, 58 and 69, the last
    // ending at 73.
    const Step ghostComes = showFrame(picture("ghost"), 3);
    const Step ghostGoes = showFrame(picture("ghost"), 1);
    library.bind<StagedFixture>("Symbol1copy29_560", {{12, zoomOut()},
                                                      {18, ghostComes},
                                                      {28, {stop(), letTapsThrough("lit"), offer(goldenSun)}},
                                                      {33, ghostComes},
                                                      {40, ghostGoes},
                                                      {47, ghostComes},
                                                      {53, ghostGoes},
                                                      {58, ghostComes},
                                                      {64, ghostGoes},
                                                      {69, ghostComes},
                                                      {73, ghostGoes},
                                                      {76, {stop(), ghostGoes}}});
}

void bindPanelProps(Library& library)
{
    library.bind<IconMirror>("ghjhkljbjh_678", {starChart});
    // Each frame copies its look to the icon. The music box reads that look, so the locket has to
    // be opened here before the box will open.
    library.bind<StagedFixture>("gfujhghkjk_681", // The locket
                                {{1, onClick("open", "zs", showFrame(self, 2))},
                                 {2, {setLook(locket, 2), after(2000ms, showFrame(self, 3))}},
                                 {3, setLook(locket, 3)}});
    // The target belongs to the panel, not to the watch, so it doesn't leave with the watch's
    // frame; the watch key's use row hides it.
    library.bind<StagedFixture>("dgfuhgkijk_710", {{1, target(watchTarget)}}); // The watch's panel
    // The watch key sends the watch to frame 2, and the chain brings it to 4. Only there can it be
    // swung, which sets `watchRead`.
    library.bind<TimedChain>(
        "fugjhgkijl__686", // The watch
        {.last = 4,
         .scripts = {{4, {setLook(pocketWatch, 4), onClick("swing", "zs1", {set(watchRead), playFrom("arr", 2)})}}}});
}

} // namespace

void bindProps(Library& library)
{
    bindPicture(library);
    bindHearth(library);
    bindPanelProps(library);

    // Frames 2 to 25 loop. The golden sun's use row enters at 26, just past the jump back, so the
    // clip runs on to 46, gives the chart and stops at 47.
    library.bind<StagedFixture>("Symbol7_557", // The orrery turns until it is stilled.
                                {{1, play()}, {25, playFrom(self, 2)}, {46, give(starChart)}, {47, stop()}});
    // Look 1 is the closed locket. Until that changes, a tap on the box does nothing. `ghost1` was
    // hidden by the picture's first frame, so it has to be revealed before it plays.
    library.bind<StagedFixture>("Symbol3copy8_552", // The music box, with Lara's ghost in it
                                {{1, onClick("open", "zs", when(!looks(locket, 1), showFrame(self, 2)))},
                                 {2, {reveal(picture("ghost1")), playFrom(picture("ghost1"), 2)}},
                                 {3, offer(watchKey)}});
    library.bind<Container>("Symbol5_622", {.offers = {matches}});
    library.bind<PickupHolder>("cxvv_625", {.offers = {locket}});
    library.bind<PickupHolder>("dgerg_609", {.offers = {photograph}});
    library.bind<PickupHolder>("Symbol18copy_549", {.offers = {moonKey}});
    library.bind<StagedFixture>(
        "dfhgujuhk_707", // The birdcage's cloth lifts and falls, and hides no item.
        {{1, onClick("toggle", "zs", showFrame(self, 2))}, {2, onClick("toggle", "zs", showFrame(self, 1))}});

    // The shooting star and the portrait's roving eyes, each of which starts the other.
    library.bind<OneShotAnimation>("Symbol16copy_558",
                                   {.playsAtOnce = true, .last = 65, .onLast = playFrom(picture("gh2"), 2)});
    // Without `playsAtOnce`, this one waits for the other to reach frame 65. Its own frame 51 then
    // starts the other from 2 again, so the two take turns.
    library.bind<OneShotAnimation>("Symbol16copy10_559", {.last = 51, .onLast = playFrom(picture("gh1"), 2)});

    library.bind<ExitClip>("Symbol23copy6_555",
                           {.last = 27, .then = {showFrame(picture("gh1"), 2), showFrame(picture("gh2"), 2)}});
}

} // namespace pindle::level6
