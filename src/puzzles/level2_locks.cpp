// Level 2's locks.
#include "puzzles/dial_lock.h"
#include "puzzles/keypad_lock.h"
#include "puzzles/locks.h"
#include "rooms_first/level2/names.h"

namespace pindle::level2 {
namespace {

using namespace steps;

/// The clue is asked for only in the finish: a lock solved without it stays inert until its scene is entered again.
Lock::Life opening(const Place& place, const std::string& scene, const Condition& clueSeen = {}, const Step& first = {})
{
    return {.arming = 0ms,
            .finishDelay = 100ms,
            .finish =
                when(clueSeen, {first, set(place.isOpen), goToScene(scene), playFrom(place.holder, swingingOpen)})};
}

} // namespace

void bindLocks(Library& library)
{
    library.bind<DialLock>("l2puz1", // On the desk's cupboard: 5 7 9 2
                           {.prefix = "n",
                            .event = On::click,
                            .positions = {11},
                            .targets = {7, 9, 11, 4},
                            .life = opening(cupboard, "s3", regattaSeen)});
    library.bind<DialLock>("l2puz2", // On the sea chest: the painting
                           {.prefix = "p",
                            .event = On::click,
                            .positions = {15},
                            .targets = {1, 14, 13, 8, 6, 11, 10, 15, 4, 12, 2, 3, 5, 7, 9},
                            .life = opening(seaChest, "s6")});
    library.bind<DialLock>("l2puz3", // On the wardrobe: D O C K
                           {.prefix = "n",
                            .event = On::click,
                            .positions = {27},
                            .targets = {5, 16, 4, 12},
                            .life = opening(wardrobe, "s11", bookOpened, useUp(book))});
    library.bind<KeypadLock>("l2puz4", // On the phone
                             {.hasZero = false,
                              .clearKeyShowsHand = false,
                              .code = "911",
                              .needs = taken(card),
                              .finish = {useUp(card), set(callMade), showFrame(phoneInPanel, ringing)}});
}

} // namespace pindle::level2
