// Level 8's zoom views, darkness and items.
#include "rooms_second/level8/level8.h"
#include "rooms_second/level8/names.h"
#include "rooms_second/zoom_room.h"

namespace pindle::level8 {
namespace {

using namespace steps;

// Runs on a zoom-out that a prop starts, before maskfun shows the mask again and ties it to the
// pointer.
void centreTorch(const Cue& cue)
{
    cue.at("/mask_mc").moveTo({640, 310});
}

/// The room starts lit. The ladybirds' hot spot is there only once the chest has thrown them out.
ZoomRoom::Overview overview()
{
    // The zoom-in took the torch's mask off, so the cover has to hide the picture while it
    // shrinks; maskfun then decides whether the cover stays.
    const Step darkWhileMoving = when(torchLit, reveal(cover));
    // Needed on entry and again at rest, because showHotSpots(true) brings back hit17 with the
    // others.
    const Step hideLadybirdSpot = when(!chestOpen, hide("hit17"));
    // Position gives the hit number, so the order must not change. The toy chest is fourth, so
    // hit4 zooms to 12, or to 3 once chestOpen is set.
    return {.hotSpots = {{8},                            // Jack-in-the-box
                         {15},                           // Night-light
                         {8},                            // Clock
                         {12, {{chestOpen, 3}}},         // Toy chest
                         {8},                            // Picture puzzle
                         {15},                           // Snow globe
                         {12},                           // Top compartment
                         {12},                           // Middle compartment
                         {12},                           // Bottom compartment
                         {4},                            // Railway
                         {8},                            // Shelf
                         {16},                           // Mouse hole
                         {5, {{use(curtainTarget), 2}}}, // Theatre
                         {8},                            // Crayon drawing
                         {3},                            // Door
                         {16},                           // Rocking horse
                         {15}},                          // Ladybirds
            .onEnter = {hide(cover), hideLadybirdSpot},
            .onBack = darkWhileMoving,
            .onZoomOut = {darkWhileMoving, centreTorch},
            .onRest = hideLadybirdSpot};
}

/// Either box is thrown away when its panel closes on nothing.
std::vector<ItemRoom::Panel> panels()
{
    // With one hand taken, closing gives look 4 and keeps the box. With both taken, the first
    // condition still holds, and the second then uses the box up.
    const Step closePencilBox = {when(taken(hourHand) || taken(minuteHand), setLook(pencilBox, 4)),
                                 when(taken(hourHand) && taken(minuteHand), once(pencilBoxGone, useUp(pencilBox)))};
    const Step closeDolls = when(taken(baby), once(nestingDollsGone, useUp(nestingDolls)));
    return {{pencilBox, "panel1", "close1", closePencilBox}, {nestingDolls, "panel2", "close2", closeDolls}};
}

std::vector<ItemRoom::Use> uses()
{
    const Condition allWound = use(robotTarget) && use(engineTarget) && use(dancerTarget);
    // The use flag is set before allWound is tested, so the toy just wound counts: with robot and
    // engine done, winding the dancer reaches freeobject. Until then the key stays for the next
    // toy.
    const auto wind = [allWound](const Path& toy, int target) -> Step {
        return {playOn(toy), set(use(target)), when(allWound, freeobject())};
    };
    // The first hand moves the clock from frame 3 to 4 and the second from 4 to 5, where its timed
    // chain begins. The target is not hidden, since it must take both hands.
    const Step fitHand = {nextFrame(owlClock), spend()};
    // Has to follow fitHand, as it looks for the hand on the frame the clock has just moved to.
    const Step showMinuteHandIfFirst = onIfPresent(picture("clockk.hand"), showFrame(self, 2));

    // A condition at the end of a row holds the item back. The paper moon waits for the tile, the
    // track and the three wound toys, because the spell it leads to plays the theatre, chest and
    // railway on from where they stand.
    return {
        {tassel, curtainTarget, {showFrame(theatre, 2), hide(self), spend(), interstitial()}},
        {heartKey, padlockTarget, {showFrame(middleCompartment, 2), hide(self), spend()}},
        {scissors, ribbonTarget, {showFrame(bottomCompartment, 2), hide(self), spend()}},
        {tile, puzzleTarget, {showFrame(puzzleCase, 2), hide(self), spend()}},
        {hourHand, clockTarget, fitHand},
        {minuteHand, clockTarget, {fitHand, showMinuteHandIfFirst}},
        {trackPiece, trackTarget, {playFrom(railway, 2), hide(self), spend(), interstitial()}},
        {doorKey, doorTarget, {playFrom(door, 2), hide("/back_btn"), hide(self), spend()}, use(cradleTarget)},
        {paperMoon, skyTarget, {playOn(theatre), spend(), interstitial()}, taken(tile) && use(trackTarget) && allWound},
        {windingKey, robotTarget, wind(chest, robotTarget), nightLightOn},
        {windingKey, engineTarget, wind(railway, engineTarget)},
        {windingKey, dancerTarget, wind(theatre, dancerTarget)},
        {baby, cradleTarget, {playOn(theatre), spend()}},
    };
}

} // namespace

void bindRoom(Library& library)
{
    library.bind<ZoomRoom>("level8", {.level = 8,
                                      .overviews = {overview()},
                                      .torch = {{torchLit, cover, nightLightOn}},
                                      .leavesBlockerToProps = true,
                                      .items = {.count = 13, .panels = panels(), .uses = uses()}});
}

} // namespace pindle::level8
