// Level 1's props.
#include "room/props.h"
#include "rooms_first/level1/level1.h"
#include "rooms_first/level1/names.h"
#include "rooms_first/scene_room.h"

namespace pindle::level1 {
namespace {

using namespace steps;

/// The dog takes the biscuit on frame 1, the bone on 4 and the ball on 6; the other frames hold its animations. On a
/// later visit each finished animation is sent straight to its end, which moves the dog on again.
void bindDog(Library& library)
{
    library.bind<StagedFixture>("iuouoiuoioiocopy_2014",
                                {{2,
                                  {when(biscuitGiven && !biscuitEaten, playFrom("dog2", 2)),
                                   restore(biscuitEaten && !boneGiven, self, 3), restore(boneGiven, self, 5)}},
                                 {3, restore(wantsBone, self, 4)},
                                 {4, onPress("funcj", "hitj", takes(bone, {set(boneGiven), showFrame(self, 5)}))},
                                 {5, restore(boneEaten, "dog5", 45)},
                                 {6,
                                  {restore(wantsBall, "dog6", 40),
                                   onPress("keyhitfun", "keyhit", takes(ball, {set(ballGiven), showFrame(self, 7)})),
                                   restore(ballGiven, self, 7)}},
                                 {7, restore(keyDropped, "dog7", 71)}});

    const Step stay = hide(backButton);
    const Step mayLeave = reveal(backButton);
    library.bind<StagedFixture>("yhyhyuyrtuucopy2_2020", // Eats the biscuit.
                                {{2, stay}, {20, {stay, set(biscuitEaten), after(100ms, showFrame(parent, 3))}}});
    library.bind<OneShotAnimation>("ytuiyiuyiocopy_2026", // Thinks of a bone.
                                   {.playsAtOnce = true,
                                    .onSecond = stay,
                                    .last = 34,
                                    .onLast = {mayLeave, set(wantsBone), showFrame(parent, 4)}});
    library.bind<StagedFixture>("yhyhyuyrtuucopy3_2028", {{1, mayLeave}}); // Waits for it.
    library.bind<OneShotAnimation>("erwrtfegtfrgcopy_2030",                // Gnaws it.
                                   {.playsAtOnce = true,
                                    .onFirst = mayLeave,
                                    .onSecond = stay,
                                    .last = 45,
                                    .onLast = {mayLeave, set(boneEaten), showFrame(parent, 6)}});
    library.bind<OneShotAnimation>(
        "ghtgggcopy_2033", // Thinks of a ball.
        {.playsAtOnce = true, .onFirst = stay, .last = 40, .onLast = {mayLeave, set(wantsBall)}});
    library.bind<OneShotAnimation>("gfcopy_2035", // Plays with it, and gives up the key.
                                   {.playsAtOnce = true,
                                    .onFirst = mayLeave,
                                    .onSecond = stay,
                                    .last = 71,
                                    .onLast = {mayLeave, offer(frontDoorKey), set(keyDropped)}});
}

/// Dough goes in only in the close view; the oven can be started and emptied from the kitchen's view as well.
void bindOven(Library& library)
{
    const auto oven = [](const Step& whileOpen) -> StagedFixture::Row {
        return {{2, {whileOpen, restore(doughInOven, self, 4)}},
                {4, {onPress("ovanstartfun", "ovanstart1", showFrame("txt", 2)), restore(baked, self, 5)}},
                {5, {offer(biscuit), restore(taken(biscuit), self, 6)}}};
    };
    const Step putDoughIn = {showFrame(self, 3), after(beat, {set(doughInOven), showFrame(self, 4)})};
    library.bind<StagedFixture>("rfthyhfjdsafdas_2007", oven(onPress("cakefun", "hit1", takes(dough, putDoughIn))));
    library.bind<StagedFixture>("rfthyhfjdsafdascopy_1988", oven({}));

    library.bind<TimedChain>("Symbol20copy5_1999", // The timer display
                             {.last = 7,
                              .scripts = {{3, hide(backButton)},
                                          {7, {set(baked), after(beat, {reveal(backButton), showFrame(parent, 5)})}}}});
}

} // namespace

void bindProps(Library& library)
{
    bindDog(library);
    bindOven(library);

    library.bind<OneShotAnimation>(
        "rereerh_1899", // The cloth wiping the grime
        {.onSecond = hide(backButton), .last = 35, .onLast = {set(grimeWiped), reveal(backButton)}});
    library.bind<PickupHolder>("ytu_1906", {.offers = {toyRoomKey}});               // The cup
    library.bind<PickupHolder>("rdty_1732", {.offers = {toyEngine}});               // The toy box
    library.bind<Clip>("rjtrtjrtj_1734");                                           // The other toys in it
    library.bind<PickupHolder>("stedry_1925", {.offers = {bowl, flour}});           // The cupboard
    library.bind<SceneLink>("egsretfgtdfgd_1937", {.link = "hit1", .scene = "s2"}); // The toy room's door
    library.bind<SceneLink>("tysfvxc_1912", {.link = "hit2", .scene = "s18"});      // The kitchen door
    library.bind<Clip>("fsdfsd_1947");                                              // The front door

    // In the item panels
    library.bind<PickupHolder>("wgwewegewg_1820", {.frame = 32, .offers = {wetCloth}}); // The basin
    library.bind<PickupHolder>("yyylylcopy4_1824", {.frame = 29, .offers = {dough}});   // The bowl
    library.bind<PickupHolder>("sfsde_1828", {.offers = {bone}});                       // The tin
    library.bind<StagedFixture>(
        "xfgvxdcjh_1838", // The casket
        {{2, onClick("hitobjectfun", "hitstobj9", takes(duck, {set(duckSet), showFrame(self, 3)}))},
         {3, offer(kitchenKey)}});
}

} // namespace pindle::level1
