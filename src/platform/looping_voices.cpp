#include "platform/looping_voices.h"

#include "platform/wave.h"

#include <QFile>

#include <algorithm>
#include <iostream>

namespace pindle {

using namespace std::chrono_literals;

struct LoopingVoices::Voice {
    Voice(const QString& resource, const MakeOutput& makeOutput);

    /// From where it stopped, going on from the last sample to the first as if they were neighbours.
    void feed();

    QString resource;
    QFile file;
    /// The file's bytes, where it cannot be mapped.
    QByteArray copy;
    std::optional<Wave> wave;
    std::unique_ptr<AudioOutput> output;
    /// Null unless it plays.
    QIODevice* input = nullptr;
    qsizetype next = 0;
    bool isWanted = false;
};

void LoopingVoices::Voice::feed()
{
    const QByteArrayView samples = wave->samples;
    const int frame = std::max(wave->format.bytesPerFrame(), 1); // A wave that was read has frames of a byte or more.
    for (qint64 room = output->room() / frame * frame; room > 0;) {
        const qint64 written = input->write(samples.data() + next, std::min(room, samples.size() - next));
        if (written <= 0)
            return;
        next = (next + written) % samples.size();
        room -= written;
    }
}

LoopingVoices::Voice::Voice(const QString& resource, const MakeOutput& makeOutput) : resource(resource), file(resource)
{
    if (file.open(QIODevice::ReadOnly)) {
        // An embedded file maps to where it lies in the program, so that its samples are not copied.
        const uchar* mapped = file.map(0, file.size());
        copy = mapped ? QByteArray() : file.readAll();
        wave = readWave(mapped ? QByteArrayView(mapped, file.size()) : QByteArrayView(copy));
    }
    if (wave)
        output = makeOutput(wave->format);
    else
        std::cerr << "The sound " << resource.toStdString() << " is not a WAV file that can be played\n";
}

LoopingVoices::LoopingVoices(MakeOutput makeOutput) : makeOutput_(std::move(makeOutput)) {}

LoopingVoices::~LoopingVoices() = default;

void LoopingVoices::playLooping(const QString& resource)
{
    auto voice = std::ranges::find_if(
        voices_, [&](const std::unique_ptr<Voice>& each) { return !each->isWanted && each->resource == resource; });
    if (voice == voices_.end())
        voice = voices_.insert(voice, std::make_unique<Voice>(resource, makeOutput_));
    (*voice)->isWanted = true;
    (*voice)->next = 0;
    (*voice)->input = (*voice)->output ? (*voice)->output->start() : nullptr;
}

void LoopingVoices::stopAll()
{
    for (const std::unique_ptr<Voice>& voice : voices_) {
        if (voice->input)
            voice->output->stop();
        voice->input = nullptr;
        voice->isWanted = false;
    }
}

std::optional<std::chrono::microseconds> LoopingVoices::topUp()
{
    // Even an output that gives no span is not asked again at once, which would keep its thread busy.
    constexpr std::chrono::microseconds shortestWait = 20ms;
    std::optional<std::chrono::microseconds> due;
    for (const std::unique_ptr<Voice>& voice : voices_) {
        if (!voice->input)
            continue;
        voice->feed();
        const auto wait = std::max(voice->output->span() / 2, shortestWait);
        due = std::min(due.value_or(wait), wait);
    }
    return due;
}

} // namespace pindle
