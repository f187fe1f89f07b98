// The real shell with its real artwork, and a stand-in in place of every room.
#pragma once

#include "driver/playtest.h"
#include "driver/script.h"
#include "shell/main_timeline.h"
#include "support/small_stage.h"

#include <gmock/gmock.h>

namespace pindle {

/// Does what the shell requires of a room and no more. Like the slowest real ones, it starts 100 ms late.
class StandInRoom : public Clip {
public:
    using Row = int;
    static constexpr Duration startTime = 100ms, winTime = 400ms;

    explicit StandInRoom(int level) : level_(level) {}

    void win();

private:
    void created() override;

    int level_;
    Shell* shell_ = nullptr;
};

class ShellTest : public testing::Test {
protected:
    ShellTest();

    /// Starts the app anew and waits for the title screen.
    void start(const QJsonObject& stored = {}, const Settings& settings = {});
    void restart() { start(QJsonObject(stored())); }
    /// Runs driver commands, one a line.
    void play(const std::string& script);
    /// Wins the room and waits for the completion screen.
    void win();
    void playAndWin(int level, std::chrono::seconds time);
    void openOptions() { play("tap options\nwait 500"); }
    void pickLanguage(int index) { play("tap combobox\ntap lb" + std::to_string(index)); }

    Hands& hands() { return game->hands; }
    StandInRoom& room() { return dynamic_cast<StandInRoom&>(game->room()); }
    const Progress& progress() { return game->shell().progress(); }
    const QJsonObject& stored() { return game->store.flushed; }
    std::string text(std::string_view field) { return hands().clip(field).text().toStdString(); }
    /// The addresses opened since this was last asked.
    std::vector<std::string> takeLinks();

private:
    struct ArtworkWithStandIns : Artwork {
        std::shared_ptr<const Symbol> symbolOfClass(const std::string& className) override;

        SmallStage rooms;
    };

    ArtworkWithStandIns artwork_;

protected:
    std::optional<Playtest> game;
};

} // namespace pindle
