// Voices that play embedded WAV files round and round, each on an output of its own, fed when asked to.
#pragma once

#include "platform/platform.h"

#include <QAudioFormat>
#include <QIODevice>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pindle {

/// Where one voice is heard: an audio sink, or a stand-in.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// What to write the sound to from now on, or null if it cannot play. Whatever was written before is dropped.
    virtual QIODevice* start() = 0;
    virtual void stop() = 0;
    /// How many bytes it takes now.
    virtual qint64 room() const = 0;
    /// How long what it holds when full lasts.
    virtual std::chrono::microseconds span() const = 0;
};

/// The sound itself, apart from any thread or device: nothing is heard but what topUp() writes.
class LoopingVoices : public Sound {
public:
    using MakeOutput = std::function<std::unique_ptr<AudioOutput>(const QAudioFormat&)>;

    explicit LoopingVoices(MakeOutput makeOutput);
    ~LoopingVoices() override;

    /// A file that cannot be read or played makes a silent voice.
    void playLooping(const QString& resource) override;
    void stopAll() override;

    /// Fills each playing voice's output. Gives how soon it is due again, or nothing while no output plays.
    std::optional<std::chrono::microseconds> topUp();

private:
    struct Voice;

    MakeOutput makeOutput_;
    /// Stopped voices are kept, so that starting a file again does not read it again.
    std::vector<std::unique_ptr<Voice>> voices_;
};

} // namespace pindle
