// Pindle: puts the game on the real platform and runs it.
#include "app/game.h"
#include "platform/file_store.h"
#include "platform/heap.h"
#include "platform/house_adverts.h"
#include "platform/speakers.h"
#include "platform/system_browser.h"
#include "platform/window.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QStandardPaths>

using namespace pindle;

int main(int argc, char** argv)
{
    giveBackLargeBlocks();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Pindle");
    QGuiApplication::setDesktopFileName("pindle");

    Artwork artwork;
    FileStore store(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    Speakers speakers;
    SystemBrowser browser;
    Window window;
    Game game(artwork, [] { return QRandomGenerator::global()->generateDouble(); });
    HouseAdverts adverts(game.stage());

    // Two thirds of a frame, which leaves the preloader time to move.
    const auto loadSome = [&artwork, isDone = false]() mutable {
        const double done = artwork.preload(22ms);
        if (done == 1 && !std::exchange(isDone, true))
            giveBackFreedPages(); // What the files were read into.
        return done;
    };
    game.start({store, speakers, browser, adverts, window, loadSome});
    window.present(game.stage());
    return QGuiApplication::exec();
}
