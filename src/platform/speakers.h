// Sound on the system's output device. With no such device it is silent.
#pragma once

#include "platform/platform.h"

#include <memory>
#include <vector>

class QSoundEffect;

namespace pindle {

class Speakers : public Sound {
public:
    Speakers();
    ~Speakers() override;

    void playLooping(const QString& resource) override;
    void stopAll() override;

private:
    struct Voice {
        std::unique_ptr<QSoundEffect> effect;
        bool isWanted = false;
    };

    /// Stopped voices are kept, so that starting the music again does not decode it again.
    std::vector<Voice> voices_;
};

} // namespace pindle
