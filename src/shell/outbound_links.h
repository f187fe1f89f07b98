// The pages that the game opens in the browser.
#pragma once

#include "platform/platform.h"
#include "shell/settings.h"

namespace pindle {

class OutboundLinks {
public:
    OutboundLinks(Links& browser, const Settings& settings) : browser_(browser), settings_(settings) {}

    /// This game's store page.
    void rateFun() { openStorePage(settings_.thisGame); }
    /// The maker's page of games.
    void decorefun();
    /// A level's walkthrough video.
    void walkFun(int level);
    /// Entries and tiles count from 1.
    void openPanelGame(int entry) { openStorePage(settings_.linkArray.at(entry - 1)); }
    void openTileGame(int tile) { openStorePage(settings_.tileGames.at(tile - 1)); }

private:
    void openStorePage(const QString& game);

    Links& browser_;
    const Settings& settings_;
};

} // namespace pindle
