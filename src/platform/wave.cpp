/*
 * Finds the samples of a WAV file in memory without copying them. readWave() walks the chunks in
 * file order, has formatOf() read the format, and ends at the first data chunk. A format that
 * comes after the data is therefore never seen.
 */
#include "platform/wave.h"

#include <QtEndian>

namespace pindle {
namespace {

// The bytes need not be aligned, but the caller must have checked that they are there.
template <typename Number> Number numberAt(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<Number>(bytes.data() + at);
}

/// Invalid if the file's format is not one that an output takes as it is.
QAudioFormat formatOf(QByteArrayView chunk)
{
    constexpr quint16 integers = 1, floats = 3;
    QAudioFormat format;
    if (chunk.size() < 16)
        return format;
    const auto tag = numberAt<quint16>(chunk, 0), bits = numberAt<quint16>(chunk, 14);
    if (tag == integers && bits == 8)
        format.setSampleFormat(QAudioFormat::UInt8);
    else if (tag == integers && bits == 16)
        format.setSampleFormat(QAudioFormat::Int16);
    else if (tag == integers && bits == 32)
        format.setSampleFormat(QAudioFormat::Int32);
    else if (tag == floats && bits == 32)
        format.setSampleFormat(QAudioFormat::Float);
    // A tag and width that matched nothing leave the sample format unknown, which makes isValid()
    // false in readWave().
    format.setChannelCount(numberAt<quint16>(chunk, 2));
    // Capped, since a larger rate would turn negative as an int.
    format.setSampleRate(int(std::min<quint32>(numberAt<quint32>(chunk, 4), INT_MAX)));
    return format;
}

} // namespace

std::optional<Wave> readWave(QByteArrayView file)
{
    constexpr qsizetype headerSize = 12, chunkHeaderSize = 8;
    if (file.size() < headerSize || file.first(4) != "RIFF" || file.sliced(8, 4) != "WAVE")
        return {};
    QAudioFormat format;
    for (qsizetype at = headerSize; at + chunkHeaderSize <= file.size();) {
        const QByteArrayView name = file.sliced(at, 4);
        // Held in 64 bits, so that a size above INT_MAX stays positive and the walk only goes
        // forward.
        const qint64 size = numberAt<quint32>(file, at + 4);
        const QByteArrayView chunk =
            file.sliced(at + chunkHeaderSize).first(std::min(size, file.size() - at - chunkHeaderSize));
        if (name == "fmt ")
            format = formatOf(chunk);
        if (name == "data") {
            const int frame = format.isValid() ? format.bytesPerFrame() : 0;
            if (frame == 0 || chunk.size() < frame)
                return {};
            // Drops a partial last frame: 10 bytes in frames of 4 give 8.
            return Wave{format, chunk.first(chunk.size() - chunk.size() % frame)};
        }
        at += chunkHeaderSize + size + size % 2; // A chunk of odd size is padded to an even one.
    }
    return {};
}

} // namespace pindle
