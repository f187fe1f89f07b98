// Pindle: puts the game on the real platform and runs it.
#include "app/game.h"
#include "platform/file_store.h"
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
    const auto loadSome = [&artwork] { return artwork.preload(22ms); };
    game.start({store, speakers, browser, adverts, window, loadSome});
    window.present(game.stage());
    return QGuiApplication::exec();
}
