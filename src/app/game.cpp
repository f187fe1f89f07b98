/*
 * Binds the rooms at construction and the shell in start(), which needs the platform, then puts
 * Main on the stage.
 */
#include "app/game.h"

#include "app/catalogue.h"
#include "shell/shell_catalogue.h"

namespace pindle {

Game::Game(Artwork& artwork, Random random) : stage_(artwork, library_, std::move(random))
{
    bindEverything(library_);
}

void Game::start(const Platform& platform, const Settings& settings)
{
    bindShell(library_, stage_, platform, settings);
    stage_.root().addChild(stage_.create("Main"));
}

} // namespace pindle
