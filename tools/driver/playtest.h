// The real game with the real artwork, with no window, on a virtual clock, with a fixed seed and a store of its own.
#pragma once

#include "app/game.h"
#include "driver/hands.h"
#include "driver/stand_in_platform.h"

namespace pindle {

class Playtest {
public:
    /// Starts the game cold. `stored` is what an earlier run has left in the store.
    explicit Playtest(Artwork& artwork, QJsonObject stored = {}, unsigned seed = 1);

    void pressBackKey();

    MemoryStore store;
    CountedSound sound;
    NotedLinks links;
    NotedLifecycle lifecycle;
    Game game;
    CountedAdverts adverts{game.stage()};
    Hands hands{game.stage()};
};

/// The same numbers for the same seed, on every machine.
Random seededRandom(unsigned seed);

} // namespace pindle
