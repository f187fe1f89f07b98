// Level 2's props: the holder of each item, its picture in the hub, and the phone.
#include "room/props.h"
#include "rooms_first/level2/level2.h"
#include "rooms_first/level2/names.h"

namespace pindle::level2 {
namespace {

using namespace steps;

struct Stowed {
    Item item;
    const Place& place;
    const char* holderClass;
    const char* viewClass;
    const char* picture; ///< Of the item, in the view.
};

constexpr Stowed stowed[] = {
    {scallopHandle, bedDrawer, "y7ocopy2_1559", "Symbol3copy31_2208", "stobj1"},
    {net, seaChest, "y7ocopy_1537", "Symbol2copy32_2206", "stobj2"},
    {scissors, cupboard, "uityuiiyuiyiytiyuicopy_1515", "Symbol1copy36_2203", "stobj3"},
    {battery, rightDrawer, "Symbol14_1565", "Symbol6copy19_2224", "stobj5"},
    {book, leftDrawer, "Symbol14copy_1569", "Symbol8copy14_2217", "stobj7"},
    {starfishHandle, pillow, "vuovcopy2_1673", "vuov_1499", "thinks8"},
    {phone, deskDrawer, "uityuiiyuiyiytiyuicopy7_1506", "Symbol1copy37_2220", "stobj9"},
    {basket, aquarium, "idu_1528", "dgdgdg_2214", "stobj10"},
    {purse, wardrobe, "Symbol19_1501", "Symbol5copy32_2212", "stobj11"},
};

void bindFurniture(Library& library)
{
    for (const auto& [item, place, holderClass, viewClass, picture] : stowed) {
        // A simple holder offers its item on the frame that opens it, so its chain has no steps.
        library.bind<TimedChain>(holderClass, {.last = place.openFrame, .scripts = {{place.openFrame, offer(item)}}});
        library.bind<StagedFixture>(viewClass, {{place.openFrame, hideOnceTaken(item, picture)}});
    }
}

void bindPanelContents(Library& library)
{
    library.bind<PickupHolder>("hsdgfdfcopy_1636", {.frame = opened, .offers = {card}}); // The purse
    library.bind<TimedChain>("Symbol7copy_1616", {.last = basketOpen, .scripts = {{basketOpen, offer(deskKey)}}});
    library.bind<TimedChain>("Symbol7copy2_1602", {.last = basketOpen}); // The basket's icon

    const Step ph1_mc = goToScene("s16");
    library.bind<StagedFixture>("fhhghjgjkhkcopy_1618", // The phone
                                {{batteryGoingIn, after(beat, showFrame(self, keypadLit))},
                                 {ringing, after(1000ms, showFrame(self, answered))},
                                 {answered, after(1000ms, ph1_mc)}});
}

} // namespace

void bindProps(Library& library)
{
    bindFurniture(library);
    bindPanelContents(library);
}

} // namespace pindle::level2
