/*
 * Binds the shell's clips to their class names.
 */
#include "shell/shell_catalogue.h"

#include "shell/main_timeline.h"
#include "shell/other_games.h"
#include "shell/preloader.h"
#include "shell/text_labels.h"

namespace pindle {

void bindShell(Library& library, Stage& stage, const Platform& platform, const Settings& settings)
{
    // The factory copies the platform and the settings but refers to the stage, which must
    // therefore outlive every use of the factory.
    library.bind("Main", [&stage, platform, settings] { return std::make_shared<Main>(stage, platform, settings); });
    library.bind<PreloaderClass>("PreloaderClass", platform.loadSome);
    bindTextLabels(library);
    bindOtherGames(library);
}

} // namespace pindle
