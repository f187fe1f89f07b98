// Level 9's props. A picture is made afresh each time its overview is entered, so all in it comes back from flags.
#include "rooms_second/props.h"
#include "rooms_second/level9/level9.h"
#include "rooms_second/level9/names.h"
#include "rooms_second/level9/window.h"
#include "rooms_second/zoom_room.h"

namespace pindle::level9 {
namespace {

using namespace steps;

// Where the played stretches end
constexpr int redSetOpen = 17, sunUp = 23, inFlower = 50;

// The flags are tested when the step runs, not when it is built, so a picture made later shows the
// panes placed since.
Step relightPanes()
{
    return [](const Cue& cue) {
        for (const Item pane : panes)
            when(placed(pane), lightPane(pane))(cue);
    };
}

/// The picture restores its props, all but the drawers.
void bindLibrary(Library& library)
{
    // The order matters. The panes are lit while the sun's cabinet is still on its first frame,
    // which the windowFull restore leaves. The sunriseSolved restore comes after that one, so with
    // both flags set the cabinet goes to frame 2 and ends on 3, where the key is.
    library.bind<StagedFixture>(
        "hgfgjhkjhlhiul_66",
        {{1,
          {relightPanes(), restore(globeOpen, globe, 2), restore(owlSolved, owlCabinet, 2),
           restore(moonSolved, moonCabinet, 2), restore(windowFull, sunCabinet, tilesFrame),
           restore(sunriseSolved, sunCabinet, sunKeyFrame), restore(use(bookGapTarget), redSet, redSetOpen),
           restore(use(doorTarget), gardenDoor, sunUp), targetUntilUsed(bookGapTarget), targetUntilUsed(doorTarget),
           targetUntilUsed(windowTarget)}}});

    // The globeOpen flag set at the click is what the picture's restore reads to put the globe
    // back on frame 2, where the chart is offered.
    library.bind<Container>("Symbol3copy18_102", {.handle = "zs1", .offers = {starChart}, .onOpen = set(globeOpen)});
    library.bind<PickupHolder>("Symbol7copy13_113", {.offers = {seedBox}});
    library.bind<PickupHolder>("bxg_83", {.offers = {redVolume, moonPane}});
    // The offer sits on the frame that the restore jumps to, so the pane can still be picked up
    // after the player has left and come back.
    library.bind<PickupHolder>("Symbol1copy42_94", {.frame = redSetOpen, .offers = {cloudPane}});
    library.bind<PickupHolder>("ZVC_69", {.frame = sunKeyFrame, .offers = {sunKey}});
    // Without a gate the drawer toggles between frames 1 and 2, so its flag means open.
    library.bind<Drawer>("Symbol16copy16_230", {.toggle = leftDrawerOut, .offers = {fan, swallowPane}});
    library.bind<Drawer>("Symbol16copy17_234", {.toggle = rightDrawerOut, .offers = {heartKey}});
    library.bind<ExitClip>("Symbol1copy41_67", {.last = sunUp});
}

/// Here each prop restores itself.
void bindConservatory(Library& library)
{
    library.bind<Drawer>("Symbol16copy19_238", {.toggle = benchDrawerOut, .offers = {album}});
    library.bind<Drawer>("Symbol16copy18_236", {.toggle = tableDrawerOut, .offers = {treePane}});
    // With a gate the flag's sense turns round: solving the puzzle leads to frame 2, open with the
    // pane in reach, and the next click sets fanDoorShut and shows frame 3. A clear flag therefore
    // leaves a newly unlocked door open.
    library.bind<Drawer>("Symbol1copy46_223", {.toggle = fanDoorShut, .offers = {sunPane}, .gate = fanSolved});
    library.bind<Drawer>("Symbol1copy45_215", {.toggle = meadowDoorShut, .offers = {housePane}, .gate = meadowSolved});
    library.bind<Drawer>("Symbol1copy44_207", {.toggle = petalDoorShut, .offers = {tulipPane}, .gate = petalsSolved});

    const Step goOn = onClick("open", "zs1", nextFrame(self));
    // Restores run in a chain. With the dragonfly used, frame 1 goes to 2, and if clothLifted is
    // set, frame 2 goes straight on to 4. A player who leaves at the cloth on frame 3 finds the
    // door ajar on 2 again, since the flag is set on reaching 4.
    library.bind<StagedFixture>("Symbol1copy43_203", // The dragonfly's door: locked, ajar, a cloth, the pane under it
                                {{1, {target(hollowTarget), restore(use(hollowTarget), self, 2)}},
                                 {2, {goOn, restore(clothLifted, self, 4)}},
                                 {3, goOn},
                                 {4, {offer(riverPane), set(clothLifted)}}});
    // The bulb plays the urn from frame 2 up to inFlower, while a later visit jumps there at once;
    // both ways meet the same offers.
    library.bind<StagedFixture>("Symbol8copy8_241", // The urn
                                {{1, {target(urnTarget), restore(use(urnTarget), self, inFlower)}},
                                 {inFlower, {stop(), offerAll({dragonfly, swanPane})}}});
}

void bindPanelProps(Library& library)
{
    library.bind<IconMirror>("zcvzcvcopy_184", {starChart});
    library.bind<IconMirror>("zcvzcvcopy3_194", {fan});
    library.bind<IconMirror>("zcvzcvcopy2_191", {album});
    // The heart key's use on this target moves the panel's objj to frame 2.
    library.bind<StagedFixture>("fgjghjnlcopy2_186", {{1, target(seedBoxTarget)}}); // The seed box's panel
    library.bind<PickupHolder>("Symbol7copy14_187", {.offers = {bulb}, .then = setLook(seedBox, 2)});
}

/// Nothing moves these off their first frame, so the artwork does without them.
void bindSpares(Library& library)
{
    library.bind<PickupHolder>("vvfgcopy_85", {.frame = 5, .offers = {tulipPane}});
    // Frame 2 would last 200 ms and then give way to frame 1.
    for (const char* blink : {"dfhghjl_47", "fikhuoli_48"})
        library.bind<StagedFixture>(blink, {{2, after(200ms, showFrame(self, 1))}});
}

} // namespace

void bindProps(Library& library)
{
    bindLibrary(library);
    bindConservatory(library);
    bindPanelProps(library);
    bindSpares(library);
}

} // namespace pindle::level9
