#include "driver/playtest.h"

#include "platform/heap.h"
#include "shell/main_timeline.h"
#include "shell/screens.h"

#include <QFile>
#include <QRandomGenerator>

namespace pindle {
namespace {

/// Longer than any room takes to start its clock and wire its controls.
constexpr Duration roomStartTime = 150ms;

} // namespace

// The game draws through random_ at each call, so level() can put a fresh generator in its place.
// Since random_, adverts and hands are initialised after game, the start has to wait for the
// constructor's body.
Playtest::Playtest(Artwork& artwork, QJsonObject stored, unsigned seed, const Settings& settings)
    : store(std::move(stored)), game(artwork, [this] { return random_(); }), artwork_(artwork), seed_(seed)
{
    // Nothing is read ahead: the artwork that a script needs is read when it is first shown.
    game.start({store, sound, links, adverts, lifecycle, [] { return 1.0; }}, settings);
    hands.wait(0ms);
}

void Playtest::awaitTitle()
{
    while (screen().empty())
        hands.wait(100ms);
}

void Playtest::preload()
{
    while (artwork_.preload(1s) < 1) {}
    giveBackFreedPages();
}

void Playtest::level(int number)
{
    if (number < 1 || number > levelCount)
        throw PlayError("there is no level " + std::to_string(number));
    awaitTitle();
    if (screen() == screens::title)
        hands.tap("play_btn");

    const Clip& button = hands.clip("levl" + std::to_string(number));
    // Each turn of the strip is waited out before the button is looked for again.
    while (!hands.tapPoint(button)) {
        hands.tap(button.toStage().dx() < 0 ? "nextlevel" : "prevlevel");
        hands.wait(LevelStrip::turnTime);
    }
    // Seeded after the way through the menus, which may have used up numbers, and before the tap
    // that enters the room, which may already draw some.
    random_ = seededRandom(seed_);
    adverts.interstitialRequests = 0;
    hands.tap(button.name());
    if (screen() != screens::room)
        throw PlayError("level " + std::to_string(number) + " is not open");
    hands.wait(roomStartTime);
}

void Playtest::pressBackKey()
{
    if (lifecycle.onBackKey)
        lifecycle.onBackKey();
    hands.wait(0ms);
}

std::string Playtest::screen()
{
    return shell().currentLabel();
}

Clip& Playtest::room()
{
    if (!shell().bgClip())
        throw PlayError("no room has been entered");
    return *shell().bgClip();
}

Main& Playtest::shell()
{
    return dynamic_cast<Main&>(*game.stage().root().children().front());
}

Random seededRandom(unsigned seed)
{
    // The generator lives inside the function object, so a copy carries on by itself from the
    // point where it was copied.
    return [generator = QRandomGenerator(seed)]() mutable { return generator.generateDouble(); };
}

qint64 memoryInKb(const QByteArray& figure, std::optional<qint64> process, const QString& list)
{
    QFile status("/proc/" + (process ? QString::number(*process) : "self") + '/' + list);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Reads until nothing comes, because files in /proc report a size of 0 and cannot be measured
    // first. A blank line still holds its line break and does not end the loop. "VmRSS:  5120 kB"
    // gives 5120.
    for (QByteArray line; !(line = status.readLine()).isEmpty();) {
        if (line.startsWith(figure + ':'))
            return line.mid(figure.size() + 1).simplified().split(' ').front().toLongLong();
    }
    return 0;
}

} // namespace pindle
