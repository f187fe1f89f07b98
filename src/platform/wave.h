// A WAV file's samples, read where the file lies in memory.
#pragma once

#include <QAudioFormat>
#include <QByteArrayView>

#include <optional>

namespace pindle {

struct Wave {
    QAudioFormat format;
    /// Whole frames only, in the file's own memory: they last as long as it does.
    QByteArrayView samples;
};

/// Plain PCM of 8, 16 or 32 bits, or 32-bit floats, in any number of channels. Nothing if the file holds anything else,
/// or no sample at all. A data chunk that runs past the file's end is cut to the file.
std::optional<Wave> readWave(QByteArrayView file);

} // namespace pindle
