// Level 3's scenes and item panels.
#include "rooms_first/level3/level3.h"
#include "rooms_first/level3/names.h"
#include "rooms_first/scene_room.h"

namespace pindle::level3 {
namespace {

using namespace steps;

/// The cue's clip shows the key or the knife at work for a beat on frame 2, and then swings open on frame 3.
Step opensSlowly(Flag open)
{
    return {showFrame(self, 2), after(beat, {set(open), showFrame(self, 3), playFrom("swing", 2)})};
}

/// In "s10" the drawer with the keyhole is `draw1`, which everywhere else is the one with the dials. So its opening
/// stays with the very clip that was pressed.
Step keyDrawerScript()
{
    return on("table.draw1", {onPress("tablefunc", "hit", takes(bellKey, {opensSlowly(keyDrawerOpen), interstitial()})),
                              // The player may have left and come back while the key was turning.
                              restore(keyDrawerOpen || usedUp(bellKey), self, 3)});
}

/// The magnet draws the safe's bolt, the shutters rise, and the level ends wherever the player has gone meanwhile.
Step safeScript()
{
    const Step showOpen = {onIfPresent("sh1", showFrame(self, 2)), onIfPresent("sh2", showFrame(self, 2)),
                           onIfPresent("safe", showFrame(self, 3))};
    const Step safe1fun = {set(safeOpen), useUp(magnet), showOpen, after(700ms, goToScene("end"))};
    const Flag magnetHeld = h(magnet.number);
    return {onPress("safefunc", "safe.hitj1",
                    when(magnetHeld && !safeOpen,
                         {clear(magnetHeld), showFrame("safe", 2), interstitial(), after(beat, safe1fun)})),
            when(safeOpen, showOpen)};
}

std::vector<Scene> scenes()
{
    // Each piece of furniture as the flags have it, for every scene that has it in sight
    const Step bookcase = restore(bookOpen, "cupboard_mc.book1", 2);
    const Step trunk = restore(trunkOpen, "bbox_mc.door1", 2);
    const Step bench = {restore(dialDrawerOpen, "table.draw1", 2), restore(keyDrawerOpen, "table.draw2", 3)};
    const Step cupboard = {restore(leftDoorOpen, "berow_mc.left1", 2), restore(rightDoorOpen, "berow_mc.right1", 2)};
    const Step furniture = {bookcase, trunk, bench, cupboard};
    const Step spikePicture = hideOnceTaken(spike, "plant1.plant2.object1");
    const Step cornerPictures = {spikePicture, hideOnceTaken(broom, "object2")};

    return {
        // The wide views
        {.label = "pg1", .script = {furniture, cornerPictures, hideOnceTaken(football, "object3")}},
        {.label = "s17", .back = "pg1", .zoomAreas = {8, 9, 10}, .script = furniture},
        {.label = "s13",
         .back = "pg1",
         .zoomAreas = {11, 12, 13, 14, 15},
         .script = {safeScript(), trunk, bench, cupboard, cornerPictures}},

        // The sorting tray and the bench
        {.label = "s1", .back = "pg1", .script = set(traySeen)},
        {.label = "s2",
         .back = "pg1",
         .zoomAreas = {1},
         .script = {bench, cupboard, when(dialDrawerOpen, hide("hits1"))}},
        {.label = "s3", .back = "pg1"},
        {.label = "s10", .back = "pg1", .script = keyDrawerScript()},

        // The corner by the door, and the shelf over it
        {.label = "s5", .back = "pg1", .zoomAreas = {2}, .script = {offer(broom), spikePicture}},
        {.label = "s4", .back = "s5", .script = offer(spike, "plant1.plant2")},
        {.label = "s6", .back = "pg1", .script = offer(football)},

        // The bookcase and the trunk
        {.label = "s7",
         .back = "pg1",
         .script = {onPress("book1func", "cupboard_mc.book1.hit",
                            once(bookOpen, {swingOpen("cupboard_mc.book1"), interstitial()})),
                    bookcase, set(stampSeen)}},
        {.label = "s8", .back = "pg1", .zoomAreas = {3}, .script = {furniture, when(trunkOpen, hide("hits3"))}},
        {.label = "s9", .back = "s8"},

        // The cupboard
        {.label = "s14",
         .back = "pg1",
         .zoomAreas = {5, 6, 7},
         .script = {onPress("left1func", "berow_mc.left1.hit", {set(leftDoorOpen), swingOpen("berow_mc.left1")}),
                    furniture, when(rightDoorOpen, hide("hits5"))}},
        {.label = "s11",
         .back = "s14",
         .zoomAreas = {4},
         .script = when(strongboxOpen, {hide("hits4"), showFrame("cupboard.self_mc", 2)})},
        {.label = "s12", .back = "s11"},
        {.label = "s15", .back = "s14"},
        {.label = "s16", .back = "s14", .script = offer(wire, "berow_mc")},
    };
}

std::vector<SceneRoom::Panel> panels()
{
    return {
        {.item = broom,
         .number = 1,
         .onOpen =
             when(!spikeFitted, onPress("broomfunc", "broom_mc",
                                        takes(spike, {set(spikeFitted), showFrame("broom_mc", 2), interstitial()}))),
         .onClose = {when(spikeFitted, setLook(broom, 2)), when(wireWound, setLook(broom, 5)),
                     when(switchFitted, setLook(broom, 6)), when(batteryFitted, setLook(broom, 8)),
                     when(taken(magnet), useUp(broom))}},
        {.item = football,
         .number = 2,
         .onOpen = when(!footballCut,
                        onPress("ball_mcfunc", "ball_mc", takes(knife, on("ball_mc", opensSlowly(footballCut))))),
         .onClose = {when(footballCut, setLook(football, 3)), when(taken(butterflyKey), useUp(football))}},
        {.item = gearPlan, .number = 3},
        {.item = tin,
         .number = 4,
         .onOpen = when(!tinOpen, onPress("box1func", "box1_mc",
                                          takes(butterflyKey, {on("box1_mc", opensSlowly(tinOpen)), interstitial()}))),
         .onClose = {when(tinOpen, setLook(tin, 3)), when(taken(handLamp), useUp(tin))}},
        {.item = handLamp,
         .number = 5,
         .onOpen = when(!lampOpen,
                        onPress("lightfunc", "light_mc", once(lampOpen, {showFrame("light_mc", 2), interstitial()}))),
         .onClose = {when(lampOpen, setLook(handLamp, 2)), when(taken(battery), useUp(handLamp))}},
    };
}

} // namespace

void bindRoom(Library& library)
{
    const Scenes::Map map{.bg1array = {"s1", "s2", "s5", "s6", "s7", "s8", "s10", "s14", "s17", "s13"},
                          .zoomarray = {{1, "s3"},
                                        {2, "s4"},
                                        {3, "s9"},
                                        {4, "s12"},
                                        {5, "s15"},
                                        {6, "s2"},
                                        {7, "s10"},
                                        {8, "s7"},
                                        {9, "s8"},
                                        {10, "s14"},
                                        {11, "s8"},
                                        {12, "s14"},
                                        {13, "s8"},
                                        {14, "s14"},
                                        {15, "s2"}},
                          .scenes = scenes()};
    library.bind<SceneRoom>("level3",
                            {.level = 3, .itemCount = 13, .showsBackdrop = false, .map = map, .panels = panels()});
}

} // namespace pindle::level3
