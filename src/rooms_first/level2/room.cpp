// Level 2's scenes, item panels and uses.
#include "rooms_first/hub_room.h"
#include "rooms_first/level2/level2.h"
#include "rooms_first/level2/names.h"

namespace pindle::level2 {
namespace {

using namespace steps;

constexpr char hub[] = "s1";

/// A close view also shows the neighbouring furniture, so every scene restores whichever places it has.
void restoreFurniture(const Cue& cue)
{
    // A scene has only some of these clips, and onIfPresent passes over the rest. A timed place is
    // restored to frame 3, past its opening, and a simple one to frame 2; in the holders those are
    // the frames that offer the item.
    for (const Place& place : places) {
        for (const char* path : {place.holder, place.view})
            onIfPresent(path, restore(place.isOpen, self, place.openFrame))(cue);
    }
}

/// Shows the items that are still to be taken, where the furniture's view does not follow them itself.
Step restoreItemPictures()
{
    // Must run after restoreFurniture, as it does in the hub and on the last frame: an item clip
    // that is not there yet would be passed over without notice.
    const auto picture = [](const Place& place, Item item) {
        return onIfPresent(Path(place.view) + ".item", hideOnceTaken(item, self));
    };
    const auto innerView = [](const Place& place) {
        return onIfPresent(Path(place.view) + ".contents", showFrame(self, simpleOpen));
    };
    // The pillow and the bed drawer are left out because the bed's own views follow the two
    // handles.
    return {picture(cupboard, scissors), picture(deskDrawer, phone), picture(aquarium, basket),
            picture(wardrobe, purse),    picture(leftDrawer, book),  innerView(seaChest),
            innerView(rightDrawer)};
}

// Back leads to the hub from every close view, even from one entered through a zoom area: "s5" is
// opened from "s3" but returns to "s1".
Scene closeView(const std::string& label, const Step& script = {}, const std::vector<int>& zoomAreas = {})
{
    return {.label = label, .back = hub, .zoomAreas = zoomAreas, .script = {script, restoreFurniture}};
}

Step hideOnceOpen(const Place& place, const Path& area)
{
    // Also serves to shut off a zoom area. In "s3" area 1 is the clip "zhit1_mc", so once the
    // cupboard is open the way to its lock in "s5" is gone.
    return when(place.isOpen, hide(area));
}

Step openedByItem(const Place& place, const Path& area)
{
    // The press only consults the use table, so the area needs a row in uses() with the same clip
    // and place. Here "dkey_hit" is matched by the desk key's row.
    return {useTarget(area), hideOnceOpen(place, area)};
}

Step openedByHand(const Place& place, const std::string& handler, const Path& area, const Step& then = {})
{
    // For simple places only. Showing frame 2 makes the holder offer its item, and playing from
    // frame 3 then moves the artwork; starting at 3 directly would skip the offer.
    return {onPress(handler, area,
                    {set(place.isOpen), hide(area), showFrame(place.holder, simpleOpen),
                     playFrom(place.holder, swingingOpen), then}),
            hideOnceOpen(place, area)};
}

Step wirePanelContents()
{
    const Path bookInPanel = "panel3_mc.book_mc";
    const Path purseInPanel = "panel4_mc.purse_mc";
    // The hub's script runs on each visit and wires these again, including handlers that had
    // unwired themselves. The test of batteryFitted keeps a later press from putting a phone with
    // a lit keypad back to its empty bay. The phone and the basket are use targets as well, for
    // the battery and the scissors.
    return {onPress("panel3_fun", bookInPanel, {set(bookOpened), showFrame(bookInPanel, opened)}),
            onPress("panel2_fun", phoneInPanel,
                    {set(phoneTurnedOver),
                     when(!batteryFitted, {showFrame(phoneInPanel, bayEmpty), unwire("panel2_fun", phoneInPanel)})}),
            useTarget(phoneInPanel),
            onPress("panel4_fun", purseInPanel,
                    {set(purseOpened), showFrame(purseInPanel, opened), unwire("panel4_fun", purseInPanel)}),
            useTarget(basketInPanel)};
}

std::vector<Scene> scenes()
{
    return {
        {.label = hub, .script = {wirePanelContents(), restoreFurniture, restoreItemPictures()}},
        closeView("s2", set(regattaSeen)),

        // The desk, and the lock of its cupboard
        closeView("s3", hideOnceOpen(cupboard, "zhit1_mc"), {1}),
        closeView("s5"),
        closeView("s4", openedByItem(deskDrawer, "dkey_hit")),

        // The sea chest, and its lock
        closeView("s6", hideOnceOpen(seaChest, "zhit3_mc"), {3}),
        closeView("s7"),

        // The aquarium, and the dresser under it
        closeView("s8", openedByItem(aquarium, "fish_hit")),
        closeView("s10", {openedByItem(leftDrawer, "drw_hit"), openedByItem(rightDrawer, "drw1_hit")}),

        // The wardrobe, and its lock
        closeView("s11", hideOnceOpen(wardrobe, "zhit4_mc"), {4}),
        closeView("s12"),

        // The bed
        closeView("s9", openedByHand(pillow, "bilow1_fun", "bilow_hit", interstitial())),
        closeView("s14", openedByHand(bedDrawer, "bdrw_fun", "ibdrw_hit")),
    };
}

std::vector<HubRoom::Panel> panels()
{
    // The keypad is there only between the battery going in and the call.
    const Step emptyDisplay = onIfPresent("phone_mc.ph_mc.p_mc.txt", [](const Cue& cue) { cue.clip.setText({}); });
    // Several of the phone's conditions can hold together, so they stand in the order of its
    // progress and the last one wins: look 2 when turned over, 4 with the battery in, 5 after the
    // call. Closing the panel with the battery fitted also clears the number display.
    return {
        {basket, 1, when(ropeCut, {setLook(basket, basketOpen), when(taken(deskKey), useUp(basket))})},
        {phone,
         2,
         {when(phoneTurnedOver, setLook(phone, bayEmpty)),
          when(batteryFitted, {setLook(phone, keypadLit), emptyDisplay}), when(callMade, setLook(phone, ringing))}},
        {book, 3, when(bookOpened, setLook(book, opened))},
        {purse, 4, when(purseOpened, {setLook(purse, opened), when(taken(card), useUp(purse))})},
        {card, 5},
    };
}

HubRoom::Use opens(Item item, const Path& area, const Place& place, const Step& then = {})
{
    // For timed places: frame 2 starts the opening, and the holder moves on to 3 and offers the
    // item by itself. Allhit_fun() sets the place's flag before this step runs.
    return {.item = item, .clip = area, .done = place.isOpen, .then = {showFrame(place.holder, timedOpening), then}};
}

std::vector<HubRoom::Use> uses()
{
    // The scissors work from any use target, and a player will try them on the basket before fishing it out.
    const Step cutInTheAquarium = {onIfPresent("fish_mc.basket", showFrame(self, 2)),
                                   onIfPresent("fish_mc.thinks10.basket", showFrame(self, 2)),
                                   setLook(basket, basketOpen)};
    // A row's clip decides where its item works. The net needs "fish_hit", which belongs to one
    // scene. The scissors need the basket in its panel to show frame 1, and panels stay in the
    // room while closed, so any use target will do. The battery needs the phone on frame 2, so the
    // phone must be turned over first.
    return {
        opens(net, "fish_hit", aquarium, {interstitial(), hide("fish_hit")}),
        opens(starfishHandle, "drw_hit", leftDrawer),
        opens(scallopHandle, "drw1_hit", rightDrawer),
        opens(deskKey, "dkey_hit", deskDrawer, {interstitial(), hide("dkey_hit")}),
        {battery, phoneInPanel, bayEmpty, batteryFitted, {showFrame(phoneInPanel, batteryGoingIn), interstitial()}},
        {scissors,
         basketInPanel,
         tied,
         ropeCut,
         {showFrame(basketInPanel, cutting), when(!taken(basket), cutInTheAquarium), interstitial()}},
    };
}

} // namespace

void bindRoom(Library& library)
{
    // The zoom numbers 1, 3 and 4 must agree with closeView's lists and with the "zhit" clips
    // hidden there. The last frame has no entry in scenes(), so onEnd restores its furniture and
    // pictures, in the same order as in the hub.
    library.bind<HubRoom>("level2", {.level = 2,
                                     .itemCount = 11,
                                     .map = {.bg1array = {"s3", "s4", "s10", "s11", "s8", "s6", "s14", "s2", "s9"},
                                             .zoomarray = {{1, "s5"}, {3, "s7"}, {4, "s12"}},
                                             .scenes = scenes()},
                                     .panels = panels(),
                                     .uses = uses(),
                                     .onEnd = {restoreFurniture, restoreItemPictures()}});
}

} // namespace pindle::level2
