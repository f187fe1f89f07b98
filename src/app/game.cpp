#include "app/game.h"

#include "app/catalogue.h"

namespace pindle {

Game::Game(Artwork& artwork, Random random) : stage_(artwork, library_, std::move(random)) { bindEverything(library_); }

void Game::start(const Platform& platform) { platform.lifecycle.showFullScreen(); }

} // namespace pindle
