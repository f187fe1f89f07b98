// pindle-driver [SCRIPT]: plays the game from a script, or from standard input. See docs/driver.md.
#include "driver/script.h"
#include "platform/heap.h"

#include <QGuiApplication>

#include <fstream>
#include <iostream>

using namespace pindle;

int main(int argc, char** argv)
{
    giveBackLargeBlocks(); // As the program does, so that its memory can be measured here.
    prepareForNoWindow();
    const QGuiApplication application(argc, argv);

    std::ifstream file;
    if (argc > 1)
        file.open(argv[1]);
    if (argc > 2 || !file) {
        std::cerr << "usage: pindle-driver [SCRIPT], with a script that can be read\n";
        return 1;
    }
    try {
        Artwork artwork;
        Playtest playtest(artwork);
        Script(playtest, std::cout).run(argc > 1 ? file : std::cin);
    } catch (const PlayError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
