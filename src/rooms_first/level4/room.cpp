// Level 4's scenes and item panels.
#include "rooms_first/level4/level4.h"
#include "rooms_first/level4/names.h"
#include "rooms_first/scene_room.h"

namespace pindle::level4 {
namespace {

using namespace steps;

/// A door or drawer, and the frame on which it stands open.
struct Fixture {
    const char* path;
    Flag opened;
    // It is 3 where unlock() opens the fixture, since frame 2 then shows the key turning, and 2
    // for the others.
    int openFrame;
};

constexpr Fixture bookcaseDoor{"cupboard_mc.door1", bookcaseOpen, 3};
constexpr Fixture flowerDoor{"cup_mc.left1", flowerDoorOpen, 2};
constexpr Fixture swanDoor{"cup_mc.right1", swanDoorOpen, 2};
constexpr Fixture portraitDrawer{"table.num_drw", portraitDrawerOpen, 2};
constexpr Fixture cloverDrawer{"table.key_drw", cloverDrawerOpen, 3};
constexpr Fixture balloonDoor{"table.cup_board.right1", balloonDoorOpen, 2};
constexpr Fixture sofaFlap{"sofa_mc.door1", sofaOpen, 2};

// Needs both the flag and the clip: a scene that lacks the fixture is passed over. It only sets
// the frame and plays no swing, so a door opened earlier is simply found open.
Step showIfOpen(const Fixture& fixture)
{
    return when(fixture.opened, onIfPresent(fixture.path, showFrame(self, fixture.openFrame)));
}

Step hideIfTaken(Item item, const Path& picture)
{
    return when(taken(item), onIfPresent(picture, hide(self)));
}

/// Every scene is a view of the one room and shows its subject's neighbours too, so each restores whatever it has.
Step restoreFurniture()
{
    // The three items below are the ones scenes() offers itself; the others come out of props.
    // Their pictures can stand in several scenes, so a taken one has to be hidden in each.
    return {showIfOpen(bookcaseDoor),
            showIfOpen(flowerDoor),
            showIfOpen(swanDoor),
            showIfOpen(portraitDrawer),
            showIfOpen(cloverDrawer),
            showIfOpen(balloonDoor),
            showIfOpen(sofaFlap),
            hideIfTaken(heartKey, "vase_mc.object1"),
            hideIfTaken(coin, "window.object7"),
            hideIfTaken(phone, "object4")};
}

/// The key turns on frame 2, and a beat later the fixture stands open, in whichever scene is shown by then.
Step unlock(const Fixture& fixture)
{
    // The first step names the path outright, as the fixture was just pressed and must be there.
    // The delayed one goes through showIfOpen(), because the player may have moved to a scene
    // without it. The flag has to be set before that call, which tests it; until then, a scene
    // entered during the beat still restores the fixture as shut.
    return {showFrame(fixture.path, 2), after(beat, {set(fixture.opened), showIfOpen(fixture)})};
}

// The pressable area is a child of the fixture, so "sofa_mc.door1" gives "sofa_mc.door1.hit".
Path hitOf(const Fixture& fixture)
{
    return Path(fixture.path) + ".hit";
}

std::vector<Scene> scenes()
{
    std::vector<Scene> scenes = {
        {.label = "pg1"},
        {.label = "s1", .back = "pg1", .script = offer(heartKey, "vase_mc")},
        {.label = "s2",
         .back = "pg1",
         .script = onPress("cupfunc", hitOf(bookcaseDoor), takes(heartKey, {unlock(bookcaseDoor), interstitial()}))},
        {.label = "s6", .back = "pg1", .zoomAreas = {3, 4}, .script = set(portraitsSeen)},
        {.label = "s10", .back = "pg1", .script = offer(coin)},
        {.label = "s11",
         .back = "pg1",
         .script = onPress("door1func", hitOf(sofaFlap), once(sofaOpen, swingOpen(sofaFlap.path)))},
        {.label = "s14", .back = "pg1", .script = offer(phone)},
        {.label = "s15", .back = "pg1", .zoomAreas = {8}},

        // The cabinet and its two locks
        {.label = "s3",
         .back = "pg1",
         .zoomAreas = {1, 2},
         .script = {when(flowerDoorOpen, hide("hits1")), when(swanDoorOpen, hide("hits2"))}},
        {.label = "s4", .back = "s3"},
        {.label = "s5", .back = "s3"},

        // The desk and its two
        {.label = "s7", .back = "pg1", .zoomAreas = {5}, .script = when(portraitDrawerOpen, hide("hits5"))},
        {.label = "s8", .back = "s7"},
        {.label = "s9",
         .back = "pg1",
         .script = onPress("keyfunc", hitOf(cloverDrawer), takes(cloverKey, unlock(cloverDrawer)))},
        {.label = "s12", .back = "pg1", .zoomAreas = {6, 7}, .script = when(balloonDoorOpen, hide("hits7"))},
        {.label = "s13", .back = "s12"},
    };
    // Adds the restoring to each scene after its own script, so a new row in the table gets it
    // without asking. Even "pg1", which has no script of its own, then shows open doors and hides
    // taken items.
    for (Scene& scene : scenes)
        scene.script = {scene.script, restoreFurniture()};
    return scenes;
}

/// Takes a panel's prop from frame 2 to its last, a beat apart, and sets the flag as it gets there.
Step workThrough(const Path& prop, int last, Flag done)
{
    // Built from the end backwards, since each step must contain the one that follows it. With
    // last = 4 this starts as "set the flag, show 4"; the loop wraps it in frame 3, then in frame
    // 2. When run, 2 shows at once, 3 after one beat, and 4 with the flag after two. With last = 2
    // the loop is skipped and the flag is set at once.
    Step rest = {set(done), showFrame(prop, last)};
    for (int frame = last - 1; frame >= 2; --frame)
        rest = {showFrame(prop, frame), after(beat, rest)};
    return rest;
}

std::vector<SceneRoom::Panel> panels()
{
    // The look given on closing equals the last frame of the prop, such as 3 for the box and 4 for
    // the lamp. An emptied item is used up only on closing, so its panel stays while the player
    // takes the content. The items feed each other: the charger takes the flat battery and yields
    // the loaded one, the socket board takes that and yields the full battery, and the phone takes
    // the full battery.
    return {
        {.item = album,
         .number = 1,
         .onOpen = when(!albumRead, onPress("bookfunc", "book_mc", once(albumRead, showFrame("book_mc", 2)))),
         .onClose = when(albumRead, setLook(album, 2))},
        {.item = phone,
         .number = 2,
         .onOpen = onPress("mobilefunc", "mobile", takes(fullBattery, showFrame("mobile", 2))),
         .onClose = when(phoneReady, setLook(phone, 4))},
        {.item = fan, .number = 3},
        {.item = box,
         .number = 4,
         .onOpen = when(!boxOpen,
                        onPress("boxfunc", "box_mc", takes(coin, {workThrough("box_mc", 3, boxOpen), interstitial()}))),
         .onClose = {when(boxOpen, setLook(box, 3)), when(taken(charger), useUp(box))}},
        {.item = lamp,
         .number = 5,
         .onOpen = when(!lampOpen,
                        onPress("lampfunc", "lamp_mc.hit", takes(screwdriver, workThrough("lamp_mc", 4, lampOpen)))),
         .onClose = {when(lampOpen, setLook(lamp, 4)), when(taken(socketBoard), useUp(lamp))}},
        {.item = socketBoard,
         .number = 6,
         .onOpen = when(!batteryCharged,
                        onPress("boardfun", "board",
                                takes(loadedCharger, {workThrough("board", 3, batteryCharged), interstitial()}))),
         .onClose = {when(batteryCharged, setLook(socketBoard, 3)), when(taken(fullBattery), useUp(socketBoard))}},
        {.item = charger,
         .number = 7,
         .onOpen = when(!chargerLoaded,
                        onPress("chargerfunc", "charger",
                                takes(flatBattery, {workThrough("charger", 4, chargerLoaded), interstitial()}))),
         .onClose = {when(chargerLoaded, setLook(charger, 4)), when(taken(loadedCharger), useUp(charger))}},
    };
}

} // namespace

void bindRoom(Library& library)
{
    // Each number in a scene's zoomAreas needs its pair in zoomarray: 5 in "s7" leads to "s8", and
    // is the "hits5" hidden once that drawer is open. "s4", "s5", "s8" and "s13" are missing from
    // bg1array because they are reached by zooming.
    const Scenes::Map map{
        .bg1array = {"s1", "s2", "s6", "s7", "s9", "s10", "s11", "s12", "s14", "s15", "s3"},
        .zoomarray = {{1, "s4"}, {2, "s5"}, {3, "s3"}, {4, "s10"}, {5, "s8"}, {6, "s9"}, {7, "s13"}, {8, "s10"}},
        .scenes = scenes()};
    // SceneRoom walks items 1 to itemCount when it clears flags, so a new item must raise this
    // number.
    library.bind<SceneRoom>("level4", {.level = 4, .itemCount = 14, .map = map, .panels = panels()});
}

} // namespace pindle::level4
