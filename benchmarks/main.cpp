// What playing and painting the real rooms costs at 1920x1080, in wall-clock time. docs/performance.md has the figures.
#include "artwork/painter.h"
#include "driver/script.h"
#include "room/room.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <numeric>

namespace pindle {
namespace {

constexpr QSize screenSize(1920, 1080);
constexpr Duration screenFrame = 16667us;

/// Read whole, as it is after the preloader.
Artwork& loadedArtwork()
{
    static Artwork artwork;
    while (artwork.preload(1s) < 1) {}
    return artwork;
}

/// A game on a screen.
struct Shown {
    explicit Shown(const std::string& script)
    {
        run(script);
        paint();
    }

    void run(const std::string& script) { Script(playtest, std::cout).run(script); }
    QRegion paint() { return painter.paint(stage.root(), stage.isZooming()); }

    Playtest playtest{loadedArtwork()};
    Stage& stage = playtest.game.stage();
    Painter painter{screenSize};
};

std::string levelOf(const benchmark::State& state)
{
    return "level " + std::to_string(state.range(0));
}

void fullRepaint(benchmark::State& state)
{
    Shown game(levelOf(state));
    for ([[maybe_unused]] auto step : state) {
        game.stage.root().geometry.x = 0.01 - game.stage.root().geometry.x;
        game.paint();
    }
}

/// Finding out that nothing has changed.
void stillFrame(benchmark::State& state)
{
    Shown game(levelOf(state));
    for ([[maybe_unused]] auto step : state)
        game.paint();
}

/// From the tap on its card to its first picture.
void enterLevel(benchmark::State& state)
{
    Shown game(levelOf(state));
    for ([[maybe_unused]] auto step : state) {
        state.PauseTiming();
        game.run("wait 100\ntap options\nwait 500\ntap levelSelectBtn");
        game.paint();
        state.ResumeTiming();
        game.run("tap levl" + std::to_string(state.range(0)));
        game.paint();
    }
}

void turnDial(benchmark::State& state)
{
    Shown game("level 6\ntap hit1\nwait 1000\ntap zss1\ntap back_btn\nwait 500\ntap hit7\nwait 1000");
    const QPointF dial = game.playtest.hands.tapPoint("s1");
    for ([[maybe_unused]] auto step : state) {
        game.playtest.hands.tap(dial);
        game.paint();
    }
}

void selectItem(benchmark::State& state)
{
    Shown game("level 1\ntap hit1\ntap object1");
    InventoryBar& bar = dynamic_cast<Room&>(game.playtest.room()).bar();
    for (bool selected = false; [[maybe_unused]] auto step : state) {
        if ((selected = !selected))
            bar.glow({1});
        else
            bar.fillnull();
        game.paint();
    }
}

/// Round and round, over a part of the room that it has lit before: the room under the torch is painted where the
/// light first comes to it.
void moveTorch(benchmark::State& state)
{
    Shown game("level 6\ntap hit1\nwait 1000\ntap zss1\ntap back_btn\nwait 500");
    auto moveOn = [&, angle = 0.0]() mutable {
        game.playtest.hands.move(QPointF(573, 330) + QLineF::fromPolar(200, angle += 3).p2());
        game.playtest.hands.wait(screenFrame);
        game.paint();
    };
    for (int lap = 0; lap < 360 / 3; ++lap)
        moveOn();
    for ([[maybe_unused]] auto step : state)
        moveOn();
}

void report(benchmark::State& state, const std::string& name, std::vector<double> times)
{
    if (times.empty())
        return;
    std::ranges::sort(times);
    state.counters[name + "_median"] = times[times.size() / 2];
    state.counters[name + "_99th"] = times[times.size() * 99 / 100];
}

/// The frames of an item panel that slides in and out again, at the screen's rate: level 7's doll over the chimney's
/// view, and level 9's star chart over the library. Reports, in milliseconds, their median, 99th percentile and most.
void slidePanel(benchmark::State& state)
{
    const bool attic = state.range(0) == 7;
    Shown game(attic ? "level 7\ntap hit6\nwait 1000\ntap hatbox.zs\ntap thing2\ntap back_btn\nwait 500\ntap hit3\n"
                       "wait 1000"
                     : "level 9\ntap hit1\nwait 1000\ntap fl1.zs1\ntap thing1\ntap back_btn\nwait 500");
    const std::string icon = attic ? "stobj2" : "stobj1", close = attic ? "close2" : "close1";
    std::vector<double> frames;
    const auto slide = [&](const std::string& tap) {
        game.run("tap " + tap);
        for (Duration left = 600ms; left > 0ms; left -= screenFrame) {
            QElapsedTimer timer;
            timer.start();
            game.playtest.hands.wait(screenFrame);
            if (!game.paint().isEmpty())
                frames.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    };
    for ([[maybe_unused]] auto step : state) {
        slide(icon);
        slide(close);
    }
    report(state, "frame", frames);
    // An opening's first frame takes the room's picture from the screen: one frame in sixty, which the 99th percentile
    // passes over.
    state.counters["frame_max"] = std::ranges::max(frames);
}

/// Plays the level's walkthrough at the screen's rate. Reports, in milliseconds, what its taps, its zoom frames and the
/// other frames in which something moves cost. A frame that changes alone, with no other change within three frames, as
/// a lock that opens a moment after its last digit, is not part of a motion: it is a late result of a tap, and is
/// counted as a change. Timelines step every second or third frame.
void walkthrough(benchmark::State& state)
{
    std::vector<double> taps, zooms, animations, changes;
    for ([[maybe_unused]] auto step : state) {
        Shown game("");
        const auto timed = [&](const Action& action) {
            QElapsedTimer timer;
            timer.start();
            action();
            return game.paint().isEmpty() ? 0 : double(timer.nsecsElapsed()) / 1e6;
        };
        std::ifstream script(PINDLE_WALKTHROUGHS "/level" + std::to_string(state.range(0)) + ".play");
        for (std::string line; std::getline(script, line);) {
            if (!line.starts_with("wait ")) {
                if (const double cost = timed([&] { game.run(line); }); cost > 0 && line.starts_with("tap "))
                    taps.push_back(cost);
                continue;
            }
            // The frame before the first is the tap's or a line's before the wait, which did something.
            std::vector<std::pair<double, bool>> frames{{1, false}};
            for (Duration left = std::stoi(line.substr(5)) * 1ms; left > 0ms; left -= screenFrame) {
                const double cost = timed([&] { game.playtest.hands.wait(std::min(left, screenFrame)); });
                frames.emplace_back(cost, game.stage.isZooming());
            }
            constexpr ptrdiff_t near = 3;
            const auto isAlone = [&](ptrdiff_t index) {
                for (ptrdiff_t other = std::max<ptrdiff_t>(0, index - near);
                     other <= std::min(index + near, std::ssize(frames) - 1); ++other) {
                    if (other != index && frames[size_t(other)].first > 0)
                        return false;
                }
                return true;
            };
            for (ptrdiff_t index = 1; index < std::ssize(frames); ++index) {
                if (const auto [cost, zooming] = frames[size_t(index)]; cost > 0)
                    (isAlone(index) ? changes : zooming ? zooms : animations).push_back(cost);
            }
        }
    }
    report(state, "tap", taps);
    report(state, "change", changes);
    report(state, "zoom", zooms);
    report(state, "animation", animations);
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

void inEveryLevel(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Apply(inMilliseconds)->DenseRange(1, levelCount);
}

BENCHMARK(fullRepaint)->Apply(inEveryLevel);
BENCHMARK(stillFrame)->Apply(inEveryLevel);
BENCHMARK(enterLevel)->Apply(inEveryLevel);
BENCHMARK(turnDial)->Apply(inMilliseconds);
BENCHMARK(selectItem)->Apply(inMilliseconds);
BENCHMARK(moveTorch)->Apply(inMilliseconds);
BENCHMARK(slidePanel)->Apply(inMilliseconds)->Arg(7)->Arg(9)->Iterations(20);
BENCHMARK(walkthrough)->Apply(inEveryLevel)->Iterations(1);

} // namespace
} // namespace pindle

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    pindle::prepareForNoWindow();
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
