// Level 4's props.
#include "room/props.h"
#include "rooms_first/level4/level4.h"
#include "rooms_first/level4/names.h"

namespace pindle::level4 {
namespace {

using namespace steps;

/// The battery sends it to frame 2 and the keypad to frame 5. It runs on whether or not its panel is open.
StagedFixture::Row phoneStages()
{
    constexpr Duration waking = 1000ms;
    constexpr Duration ringing = 2000ms;
    const Step finalFun = {hide("/panel2_mc"), goToScene("end")};
    return {{2, after(waking, showFrame(self, 3))},
            {3, after(waking, showFrame(self, 4))},
            {4, set(phoneReady)},
            {5, after(ringing, showFrame(self, 6))},
            {6, after(ringing, finalFun)}};
}

} // namespace

void bindProps(Library& library)
{
    library.bind<PickupHolder>("Symbol9copy10_1029", {.frame = 3, .offers = {album}}); // The bookcase's door
    library.bind<PickupHolder>("oyuo_1017", {.offers = {cloverKey}});                  // The cabinet's flower door
    library.bind<PickupHolder>("bdggdhdcopy4_1045", {.offers = {box}});                // The cabinet's swan door
    library.bind<PickupHolder>("xtk_1009", {.offers = {flatBattery}});                 // The desk's portrait drawer
    library.bind<PickupHolder>("cyoyug__1013", {.frame = 3, .offers = {screwdriver}}); // The desk's clover drawer
    library.bind<PickupHolder>("bdggdhdcopy3_1040", {.offers = {lamp}});               // The desk's balloon door
    library.bind<PickupHolder>("Symbol10copy8_1073", {.offers = {fan}});               // The sofa's flap

    // In the item panels
    library.bind<PickupHolder>("ghgcopy3_1176", {.frame = 3, .offers = {charger}});          // The box
    library.bind<PickupHolder>("Symbol1copy16_1179", {.frame = 4, .offers = {socketBoard}}); // The lamp
    library.bind<PickupHolder>("_9copy4_1189", {.frame = 4, .offers = {loadedCharger}});     // The charger
    library.bind<PickupHolder>("Symbol11copy5_1183", {.frame = 3, .offers = {fullBattery}}); // The socket board
    library.bind<StagedFixture>("cglcopy3_1186", phoneStages());
}

} // namespace pindle::level4
