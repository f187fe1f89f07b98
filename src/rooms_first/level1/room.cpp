// Level 1's scenes and item panels.
#include "rooms_first/level1/level1.h"
#include "rooms_first/level1/names.h"
#include "rooms_first/scene_room.h"

namespace pindle::level1 {
namespace {

using namespace steps;

// Builds the scene table. The state lives in the flags, and the scripts bring the pictures into
// line with it on entry. A fixture that opens therefore has two halves: a press that sets its flag
// and plays the opening, and a restore that shows the open frame on later visits. In "s13" the key
// sets toyRoomOpen and swings the door; on the next visit the restore puts that door on frame 2,
// and "pg1" and "s6" show their "door1" on frame 2 from the same flag.
std::vector<Scene> scenes()
{
    // The press, the swing and the restore must all mean the same clip, so the two door paths are
    // written once.
    const Path toyDoor = "toydoor.toy";
    const Path kitchenDoor = "kitchendoor1.kitchen1";

    // Pictures that are seen from more than one scene
    const Step toyDoorPicture = restore(toyRoomOpen, "door1", 2);
    // The book and the tin are offered in "s12"; "s4" and "s9" only picture them, and drop each
    // picture once its item is taken.
    const Step shelfPictures = {hideOnceTaken(hollowBook, "book"), hideOnceTaken(tin, "tin")};
    // The flag is set on the last frame of the wiping, not when the cloth is used, so the grime
    // stays in these pictures until the wiping has finished.
    const Step grimePicture = when(grimeWiped, hide("grime"));
    // The flags add up, so the restores stand in the order of the dog's stages and the latest one
    // decides. With the biscuit and the bone given, the picture goes to 2 and then to 3; the ball
    // takes it on to 4. The key's picture is dealt with after that.
    const Step dogPicture = {restore(biscuitGiven, "dogPicture", 2), restore(boneGiven, "dogPicture", 3),
                             restore(ballGiven, "dogPicture", 4), hideOnceTaken(frontDoorKey, "dogPicture.key")};

    // What lies inside a container is touched only under the container's flag and after it has
    // been put on its open frame, as with "cup.object3" in "s4" and "kitch.object4" in "s18". The
    // items form a chain that a change must not break: the toy room key leads to the engine and
    // the duck, these open the casket for the kitchen key, the kitchen has the bowl and flour for
    // the dough, the baked biscuit starts the dog, and the dog's last stage gives the key that
    // "s16" needs to reach "end".
    return {
        // The hall. Its back button turns round to face "s1".
        {.label = "pg1",
         .back = "s1",
         .script = {hideOnceTaken(water, "object1"), hideOnceTaken(tinOpener, "object18"), toyDoorPicture,
                    restore(kitchenOpen, "kdo", 2), dogPicture}},
        {.label = "s1", .back = "pg1", .zoomAreas = {1}, .script = offer(basin)},
        {.label = "s3", .back = "s1", .script = set(clockSeen)},
        {.label = "s6", .back = "pg1", .zoomAreas = {8}, .script = {offer(water), toyDoorPicture}},
        {.label = "s7", .back = "s6", .script = set(birdcageSeen)},
        {.label = "s8", .back = "pg1", .script = set(portraitSeen)},
        {.label = "s22", .back = "pg1", .script = offer(tinOpener)},
        {.label = "s13",
         .back = "pg1",
         .script = {onPress("toyfunc", toyDoor + ".hit", takes(toyRoomKey, {set(toyRoomOpen), swingOpen(toyDoor)})),
                    restore(toyRoomOpen, toyDoor, 2)}},
        {.label = "s10",
         .back = "pg1",
         .script = {onPress("kitchenfunc", kitchenDoor,
                            takes(kitchenKey, {set(kitchenOpen), swingOpen(kitchenDoor), interstitial()})),
                    restore(kitchenOpen, kitchenDoor, 2)}},
        {.label = "s16",
         .back = "pg1",
         .script = onPress("secondfun", "second.hit", takes(frontDoorKey, goToScene("end")))},

        // The sitting room
        {.label = "s4",
         .back = "pg1",
         .zoomAreas = {4, 5, 6, 7},
         .script = {shelfPictures, grimePicture, dogPicture, restore(cupOpen, "cup", 2),
                    when(cupOpen, hideOnceTaken(toyRoomKey, "cup.object3"))}},
        {.label = "s5",
         .back = "s4",
         .script = {onPress("cleanfun", "cleancloth.hit", takes(wetCloth, {playFrom("cleancloth", 2), interstitial()})),
                    restore(grimeWiped, "cleancloth", 35),
                    // A back click just before the press can take the player away with the wiping unfinished.
                    when(usedUp(wetCloth) && !grimeWiped, playFrom("cleancloth", 2))}},
        {.label = "s9", .back = "pg1", .script = {restore(cupOpen, "cup", 2), shelfPictures, grimePicture}},
        {.label = "s12", .back = "s4", .script = {offer(hollowBook), offer(tin)}},
        {.label = "s20", .back = "s4", .zoomAreas = {11}, .script = dogPicture},
        {.label = "s21",
         .back = "s20",
         .script = {onPress("dog1fun", "dog1.hit1", takes(biscuit, {set(biscuitGiven), showFrame("dog1", 2)})),
                    restore(biscuitGiven, "dog1", 2)}},

        // The toy room
        {.label = "s2",
         .back = "pg1",
         .zoomAreas = {2, 3},
         .script = {hideOnceTaken(ball, "object16"), hideOnceTaken(duck, "object9"), restore(toyBoxOpen, "toybox", 2),
                    when(toyBoxOpen, hideOnceTaken(toyEngine, "toybox.object8"))}},
        {.label = "s14",
         .back = "s2",
         .script = {offer(ball), onPress("toyboxfunc", "toybox.hit", once(toyBoxOpen, swingOpen("toybox"))),
                    restore(toyBoxOpen, "toybox", 2)}},
        {.label = "s15", .back = "s2", .script = offer(duck)},

        // The kitchen
        {.label = "s18",
         .back = "pg1",
         .zoomAreas = {9, 10},
         .script = {when(cupboardOpen, {showFrame("kitch", 2), hideOnceTaken(bowl, "kitch.object4"),
                                        hideOnceTaken(flour, "kitch.object5")}),
                    restore(ovenOpen, "ovan", 2)}},
        {.label = "s11",
         .back = "s18",
         .script = {onPress("cup_mcfunc", "cupboard.hit", once(cupboardOpen, swingOpen("cupboard"))),
                    restore(cupboardOpen, "cupboard", 2)}},
        {.label = "s19",
         .back = "s18",
         .script = {onPress("ovan1fun", "ovan.dim_mc", once(ovenOpen, {swingOpen("ovan"), interstitial()})),
                    restore(ovenOpen, "ovan", 2)}},
    };
}

// Panels that take an item wire their target on opening only while the flag is unset, so a
// finished step cannot ask for its item again. Closing brings the icon up to date, and uses the
// container up once its content has been taken. Close the basin with the water poured but the
// cloth left inside, and its icon gets look 2 while the basin stays; the first close after taking
// the cloth removes it.
std::vector<SceneRoom::Panel> panels()
{
    // The casket's looks are set in rising order because both flags can hold at once. The engine
    // brings the casket to frame 2, where the duck is accepted, so duckSet implies engineSet and
    // look 3 must come last. The hollow book needs no flag, since opening its panel offers the
    // casket straight away.
    return {
        {.item = hollowBook,
         .number = 1,
         .onOpen = offer(casket),
         .onClose = {setLook(hollowBook, 2), when(taken(casket), useUp(hollowBook))}},
        {.item = basin,
         .number = 2,
         .onOpen =
             when(!waterPoured, onPress("waterfun", "waterins",
                                        takes(water, {set(waterPoured), playFrom("waterins", 2), interstitial()}))),
         .onClose = {when(waterPoured, setLook(basin, 2)), when(taken(wetCloth), useUp(basin))}},
        {.item = bowl,
         .number = 3,
         .onOpen = when(!flourPoured, onPress("cupfunc", "cup",
                                              takes(flour, {set(flourPoured), playFrom("cup", 2), interstitial()}))),
         .onClose = {when(flourPoured, setLook(bowl, 2)), when(taken(dough), useUp(bowl))}},
        {.item = tin,
         .number = 4,
         .onOpen = when(!tinOpened,
                        onPress("hitstobj10fun", "hitstobj10", takes(tinOpener, {set(tinOpened), showFrame(self, 2)}))),
         .onClose = {when(tinOpened, setLook(tin, 2)), when(taken(bone), useUp(tin))}},
        {.item = casket,
         .number = 5,
         .onOpen = when(!engineSet,
                        onPress("hitstobj8fun", "hitstobj8", takes(toyEngine, {set(engineSet), showFrame(self, 2)}))),
         .onClose = {when(engineSet, setLook(casket, 2)), when(duckSet, setLook(casket, 3)),
                     when(taken(kitchenKey), useUp(casket))}},
    };
}

} // namespace

void bindRoom(Library& library)
{
    // The numbers in zoomarray are those that the scenes list as zoomAreas: "s2" lists 2 and 3,
    // which lead to "s15" and "s14". Back is set separately and need not retrace the way in: area
    // 5 leads from "s4" to "s9", whose back goes to "pg1". The scenes "s2" and "s18" are in
    // neither list because the SceneLink props on the two doors lead there, and "s1" is reached by
    // the hall's back button.
    const Scenes::Map map{.bg1array = {"s6", "s13", "s10", "s8", "s22", "s4", "s16"},
                          .zoomarray = {{1, "s3"},
                                        {2, "s15"},
                                        {3, "s14"},
                                        {4, "s20"},
                                        {5, "s9"},
                                        {6, "s12"},
                                        {7, "s5"},
                                        {8, "s7"},
                                        {9, "s11"},
                                        {10, "s19"},
                                        {11, "s21"}},
                          .scenes = scenes()};
    // The item count matches the highest item number in names.h, the tin opener's 18.
    library.bind<SceneRoom>("level1", {.level = 1, .itemCount = 18, .map = map, .panels = panels()});
}

} // namespace pindle::level1
