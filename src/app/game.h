// The whole game on a stage of its own, on whatever platform it is handed.
#pragma once

#include "artwork/artwork.h"
#include "display/stage.h"
#include "platform/platform.h"
#include "shell/settings.h"

namespace pindle {

class Game {
public:
    /// The artwork must outlive the game.
    Game(Artwork& artwork, Random random);

    /// Puts the shell on the stage. The platform's parts must last as long as the stage is run.
    void start(const Platform& platform, const Settings& settings = {});

    Stage& stage() { return stage_; }
    Library& library() { return library_; }

private:
    Library library_;
    Stage stage_;
};

} // namespace pindle
