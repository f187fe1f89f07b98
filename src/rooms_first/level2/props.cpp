// Level 2's props: the holder of each item, the hub's views of the furniture, and the phone.
#include "room/props.h"
#include "rooms_first/level2/level2.h"
#include "rooms_first/level2/names.h"

namespace pindle::level2 {
namespace {

using namespace steps;

void bindHolders(Library& library)
{
    struct Holder {
        const char* className;
        Item item;
        const Place& place;
    };
    static constexpr Holder holders[] = {
        {"y7ocopy2_1559", scallopHandle, bedDrawer},
        {"y7ocopy_1537", net, seaChest},
        {"uityuiiyuiyiytiyuicopy_1515", scissors, cupboard},
        {"Symbol14_1565", battery, rightDrawer},
        {"Symbol14copy_1569", book, leftDrawer},
        {"vuovcopy2_1673", starfishHandle, pillow},
        {"uityuiiyuiyiytiyuicopy7_1506", phone, deskDrawer},
        {"idu_1528", basket, aquarium},
        {"Symbol19_1501", purse, wardrobe},
    };
    // A simple holder offers its item on the frame that opens it, so its chain has no steps.
    for (const auto& [className, item, place] : holders)
        library.bind<TimedChain>(className, {.last = place.openFrame, .scripts = {{place.openFrame, offer(item)}}});
}

/// A view need not have a picture of every item that its class follows.
Step follow(Item item)
{
    return onIfPresent("stobj" + std::to_string(item.number), hideOnceTaken(item, self));
}

/// The furniture as the hub shows it. The hub's own script sees to the items that no view follows.
void bindViews(Library& library)
{
    const auto view = [&](const char* className, int frame, const Step& step) {
        library.bind<StagedFixture>(className, {{frame, step}});
    };
    view("Symbol3copy31_2208", simpleOpen, {follow(scallopHandle), follow(net)}); // The bed's drawer; the net
    view("Symbol6copy19_2224", simpleOpen, follow(battery));
    view("vuov_1499", simpleOpen, hideOnceTaken(starfishHandle, "thinks8")); // The bed
    view("Symbol1copy36_2203", simpleOpen, reveal("stobj12"));               // The cupboard and its books
    view("Symbol2copy32_2206", simpleOpen, reveal("stobj13"));               // The sea chest and its blanket
    view("Symbol5copy32_2212", simpleOpen, reveal("stobj16"));               // The wardrobe and its clothes
    view("pictured_basket", 1, restore(ropeCut, self, 2));                   // The basket, in the tank or the net
    view("dgdgdg_2214", timedOpen, follow(card));                            // The aquarium
    view("Symbol8copy14_2217", timedOpen,                                    // The dresser's left drawer
         {follow(starfishHandle), onIfPresent("stobj8", restore(rightDrawer.isOpen, self, 2))});
    view("Symbol1copy37_2220", timedOpen, // The desk's drawer
         {reveal("stobj17"), onPress("dismiss", "der_hit", hide("der_hit"))});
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
    bindHolders(library);
    bindViews(library);
    bindPanelContents(library);
}

} // namespace pindle::level2
