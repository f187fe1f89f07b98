// Level 7's room picture and props.
#include "rooms_second/props.h"
#include "rooms_second/level7/level7.h"
#include "rooms_second/level7/names.h"
#include "rooms_second/zoom_room.h"

namespace pindle::level7 {
namespace {

using namespace steps;

/// The end of the ghost's round. It starts another until five are flown, and then goes to wake the wagon.
class HomingGhost : public Prop {
    static constexpr int rounds = 5;
    static constexpr int homeFrame = 20, handOverFrame = 21, diveFrame = 23, settledFrame = 51;

    void entered(int frame) override
    {
        if (frame == homeFrame && ++cnv1_ >= rounds) {
            gotoAndPlay(diveFrame);
        } else if (frame == handOverFrame) {
            stop();
            cue().at(picture("ghost1")).gotoAndPlay(2);
        } else if (frame == settledFrame) {
            stop();
            cue().room.set(ghostsSettled);
        }
    }

    int cnv1_ = 0; ///< Rounds so far.
};

void bindPicture(Library& library)
{
    const Step returnFan = {reveal("ghtt.ght"), set(fanReturned), zoomOut(), freefun(consumeFan)};
    library.bind<StagedFixture>(
        "dhgfyjhkjlk_422",
        {{1,
          {onClick("mirror", "zsk", when(looks(fan, fanSpread), returnFan)),
           onClick("flicker", "zss1", {hide("zss1"), playFrom("blackbg", 2)}), targetUntilUsed(cageTarget),
           targetUntilUsed(lanternTarget), targetUntilUsed(gramophoneTarget), targetUntilUsed(inkwellTarget),
           targetUntilUsed(trapdoorTarget)}}});
}

void bindLightsAndGhosts(Library& library)
{
    library.bind<StagedFixture>(
        "Symbol2copy28_465", // The flicker, in whose dark the moth can be caught
        {{9, {letTapsThrough(self, false), offer(moth), when(taken(moth), letTapsThrough(self))}},
         {17, {letTapsThrough(self), hideOnceTaken(moth, "dust")}},
         {30, playFrom(self, 2)},
         {blownBulbFrame, stop()}});

    const Step takeTorch = {playFrom(picture("ghost1"), 2), hide("zss1"), set(torchTaken), torchOn(),
                            showFrame(self, 4)};
    library.bind<TimedChain>("Symbol12copy8_436", // The torch's cupboard
                             {.last = 3, .scripts = {{3, onClick("light", "zss1", takeTorch)}}});

    library.bind<OneShotAnimation>("Symbol16copy13_451", {.last = 58, .onLast = playFrom(picture("ghost2"), 2)});
    library.bind<HomingGhost>("Tween4copy2_427");
}

/// The room takes no taps from the wardrobe's opening until the dress has dropped the quill.
void bindWardrobe(Library& library)
{
    library.bind<StagedFixture>("bnbngfhf_432",
                                {{2, {zoomOut(), reveal(panelBlocker), stop(), after(500ms, playFrom("dress", 2))}}});
    library.bind<StagedFixture>("Symbol11copy13_433", {{72, hide(panelBlocker)}, {73, {stop(), offer(quill)}}});
}

void bindPanelProps(Library& library)
{
    library.bind<IconMirror>("dgfedg_533", {fan});

    const Step openOnClick = onClick("open", "zs", nextFrame(self));
    library.bind<StagedFixture>("dsc_536", // The nesting doll
                                {{1, openOnClick},
                                 {2, {openOnClick, setLook(doll, 2)}},
                                 {3, setLook(doll, 3)},
                                 {4, setLook(doll, 4)},
                                 {5, {setLook(doll, 5), target(dollTarget)}},
                                 {mothSetFrame, {setLook(doll, mothSetFrame), openOnClick}},
                                 {7, after(beat, showFrame(self, 8))},
                                 {8, {setLook(doll, 8), offer(candle)}}});
}

} // namespace

void bindProps(Library& library)
{
    bindPicture(library);
    bindLightsAndGhosts(library);
    bindWardrobe(library);
    bindPanelProps(library);

    library.bind<Container>("dtcfh_439", {.offers = {doll}});                                       // The hatbox
    library.bind<PickupHolder>("dgerg_457", {.offers = {record}});                                  // The record case
    library.bind<PickupHolder>("Symbol13copy7_453", {.frame = prizeFrame, .offers = {windingKey}}); // The wagon
    library.bind<StagedFixture>("Symbol16copy14_27", // The tiger runs the maze.
                                {{108, showFrame(picture("box5"), prizeFrame)}, {109, stop()}});
    library.bind<StagedFixture>("Symbol17copy14_460", // The gramophone plays for the fan, and later for the dance.
                                {{2, {stop(), onClick("play", "zs", playFrom(self, 3))}},
                                 {40, {stop(), offer(fan)}},
                                 {84, hide(blocker)},
                                 {85, {stop(), torchOn(), offer(heartKey)}}});

    library.bind<ExitClip>("Symbol22copy7_423", {.last = 21});
}

} // namespace pindle::level7
