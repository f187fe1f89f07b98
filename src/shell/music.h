// The background music.
#pragma once

#include "platform/platform.h"

namespace pindle {

inline constexpr char bgSound[] = ":/assets/music/theme.wav";

class Music {
public:
    Music(Sound& sound, Lifecycle& lifecycle) : sound_(sound), lifecycle_(lifecycle) {}

    /// From its beginning, in place of whatever plays. Muted music stays silent.
    void start();
    void stop() { sound_.stopAll(); }

    bool isMuted() const { return pauseSoundVar_; }
    void setMuted(bool muted);

    /// Whether the music stops when the app leaves the foreground, and starts again when it returns.
    void followApp(bool follows);

private:
    Sound& sound_;
    Lifecycle& lifecycle_;
    bool pauseSoundVar_ = false;
};

} // namespace pindle
