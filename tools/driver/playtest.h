// The real game with the real artwork, with no window, on a virtual clock, with a fixed seed and a store of its own.
#pragma once

#include "app/game.h"
#include "driver/hands.h"
#include "driver/stand_in_platform.h"

namespace pindle {

class Main;

/// The same numbers for the same seed, on every machine.
Random seededRandom(unsigned seed);

/// A figure of a process's memory as the system counts it, in kB: "VmRSS" for now, "VmHWM" for the most so far.
/// Without a process, of this one. 0 if the system does not tell. The figures of "status" are sums that each core
/// hands in lazily, and may be a few MB off on a busy machine; "Rss" of "smaps_rollup" counts the pages themselves.
qint64 memoryInKb(const QByteArray& figure, std::optional<qint64> process = {}, const QString& list = "status");

class Playtest {
public:
    /// Starts the game cold. `stored` is what an earlier run has left in the store.
    explicit Playtest(Artwork& artwork, QJsonObject stored = {}, unsigned seed = 1, const Settings& settings = {});

    /// Waits out the preloader, if it is still showing.
    void awaitTitle();
    /// Reads all the artwork ahead, as the game does behind its preloader. Without this, each script reads what it
    /// shows when it first shows it.
    void preload();
    /// From a cold start, the title or the level select, taps its way into a level and lets the room start.
    /// Chance and the count of interstitials begin afresh, so a level's script plays the same whatever went before.
    void level(int number);
    void pressBackKey();

    /// The label of the screen shown; empty during the preloader.
    std::string screen();
    /// The room entered last.
    Clip& room();
    Main& shell();

    MemoryStore store;
    CountedSound sound;
    NotedLinks links;
    NotedLifecycle lifecycle;
    Game game;
    CountedAdverts adverts{game.stage()};
    Hands hands{game.stage()};

private:
    Artwork& artwork_;
    unsigned seed_;
    Random random_ = seededRandom(seed_);
};

} // namespace pindle
