/*
 * Every start cuts off what plays and then checks the mute flag, so muting is simply a start that
 * plays nothing.
 */
#include "shell/music.h"

namespace pindle {

void Music::start()
{
    stop();
    if (!pauseSoundVar_)
        sound_.playLooping(bgSound);
}

void Music::setMuted(bool muted)
{
    pauseSoundVar_ = muted;
    start();
}

void Music::followApp(bool follows)
{
    lifecycle_.onActivate = lifecycle_.onDeactivate = nullptr;
    if (follows) {
        lifecycle_.onActivate = [this] { start(); };
        lifecycle_.onDeactivate = [this] { stop(); };
    }
}

} // namespace pindle
