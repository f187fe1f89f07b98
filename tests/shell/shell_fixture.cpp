/*
 * Runs the shell for the tests with a simple room behind every level. The constructor writes one
 * drawing for each level class, and start builds a new game on them, ties each class to
 * StandInRoom with its level number and waits for the title. ArtworkWithStandIns sends lookups of
 * those classes to the written drawings. A test then drives the game through play, or through
 * playAndWin, which opens a level, lets its clock run and wins it.
 */
#include "shell/shell_fixture.h"

#include <iostream>

namespace pindle {

void StandInRoom::created()
{
    shell_ = ancestor<Shell>();
    // Until this runs the cover stays on and the clock stands still, a gap that some tests make
    // use of.
    delay(startTime, [this] {
        shell_->showOphide(false);
        shell_->startClock(level_);
    });
}

void StandInRoom::win()
{
    const bool isLast = level_ == levelCount;
    shell_->hideOptions();
    shell_->scoreFunc(level_);
    // The last level has no next one to open.
    if (!isLast)
        shell_->incFunc();
    delay(winTime, [this, isLast] { shell_->showScreen(isLast ? "scorepage" : "escapepage"); });
}

std::shared_ptr<const Symbol> ShellTest::ArtworkWithStandIns::symbolOfClass(const std::string& className)
{
    // Goes by the prefix alone, so any class whose name begins with "level" must be among the
    // drawings written below.
    return className.starts_with("level") ? rooms.artwork.symbolOfClass(className) : Artwork::symbolOfClass(className);
}

ShellTest::ShellTest()
{
    // The two playing ghosts are there for the test of level 6, and the rectangle gives baseImage
    // an area to tap.
    QString rooms;
    for (int level = 1; level <= levelCount; ++level) {
        rooms += QString(R"(<g data-class="level%1"><g data-name="baseImage"><rect width="1147" height="659"/>
                              <g data-name="gh1" data-frames="9" data-play=""/>
                              <g data-name="gh2" data-frames="9" data-play=""/></g></g>)")
                     .arg(level);
    }
    artwork_.rooms.write("rooms.svg", rooms);
    start();
}

void ShellTest::start(const QJsonObject& stored, const Settings& settings)
{
    // This destroys the old game before building the new one, so `stored` must not refer into it.
    // That is why restart passes a copy.
    game.emplace(artwork_, stored, 1, settings);
    for (int level = 1; level <= levelCount; ++level)
        game->game.library().bind<StandInRoom>("level" + std::to_string(level), level);
    game->awaitTitle();
}

void ShellTest::play(const std::string& script)
{
    Script(*game, std::cout).run(script);
}

void ShellTest::win()
{
    room().win();
    hands().wait(StandInRoom::winTime);
}

void ShellTest::playAndWin(int level, std::chrono::seconds time)
{
    // The completion screen has to be left first. Callers leave the score page themselves with
    // Again_btn.
    if (game->screen() == "escapepage")
        hands().tap("nextbtnn");
    game->level(level);
    hands().wait(time);
    win();
}

std::vector<std::string> ShellTest::takeLinks()
{
    std::vector<std::string> addresses;
    for (const QUrl& url : std::exchange(game->links.opened, {}))
        addresses.push_back(url.toString().toStdString());
    return addresses;
}

} // namespace pindle
