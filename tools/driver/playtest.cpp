#include "driver/playtest.h"

#include <QRandomGenerator>

namespace pindle {

Playtest::Playtest(Artwork& artwork, QJsonObject stored, unsigned seed)
    : store(std::move(stored)), game(artwork, seededRandom(seed))
{
    // Nothing is read ahead: the artwork that a script needs is read when it is first shown.
    game.start({store, sound, links, adverts, lifecycle, [] { return 1.0; }});
    hands.wait(0ms);
}

void Playtest::pressBackKey()
{
    if (lifecycle.onBackKey)
        lifecycle.onBackKey();
    hands.wait(0ms);
}

Random seededRandom(unsigned seed)
{
    return [generator = QRandomGenerator(seed)]() mutable { return generator.generateDouble(); };
}

} // namespace pindle
