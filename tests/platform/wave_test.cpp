// Reading WAV files, whole and damaged.
#include "platform/wave.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace pindle {
namespace {

// Builds WAV files in memory from small helpers, each wrapping the bytes of the one before:
// numbers go into a format, a format and samples into chunks, and chunks into a whole file. The
// tests then feed whole and damaged files to the reader and check the format and samples it finds,
// or that it finds none. A chunk can be made to lie about its length.
QByteArray number32(quint32 number)
{
    QByteArray bytes(4, 0);
    qToLittleEndian(number, bytes.data());
    return bytes;
}

QByteArray number16(quint16 number)
{
    QByteArray bytes(2, 0);
    qToLittleEndian(number, bytes.data());
    return bytes;
}

/// A chunk that says it is `claimed` bytes long, padded as the format asks.
QByteArray chunk(const QByteArray& name, const QByteArray& body, qint64 claimed = -1)
{
    // The stated length leaves out the padding: "odd" says 3 but takes up 4 bytes after its
    // header.
    return name + number32(claimed < 0 ? body.size() : claimed) + body + QByteArray(body.size() % 2, 0);
}

QByteArray fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    // Bytes for one sample of every channel: 2 channels of 16 bits make 4.
    const int frame = channels * bits / 8;
    return chunk("fmt ", number16(tag) + number16(channels) + number32(rate) + number32(rate * frame) +
                             number16(frame) + number16(bits));
}

QByteArray riff(const QByteArray& chunks, const QByteArray& kind = "WAVE")
{
    // The length counts the 4 bytes of the kind as well as the chunks.
    return "RIFF" + number32(4 + chunks.size()) + kind + chunks;
}

const QByteArray fourFrames = QByteArray::fromHex("0100 0200 0300 0400 0500 0600 0700 0800");

TEST(Wave, ReadsTheSamplesInPlacePastOtherChunksAndCutsThemToWholeFrames)
{
    // The data chunk claims 1,000 bytes, but only 17 and a padding byte are left in the file. Cut
    // to whole frames of 4, that gives the 16 of fourFrames.
    const QByteArray file =
        riff(chunk("LIST", "odd") + fmt(1, 2, 22'050, 16) + chunk("data", fourFrames + "\x09", 1'000));
    const std::optional<Wave> wave = readWave(file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.sampleFormat(), QAudioFormat::Int16);
    EXPECT_EQ(wave->format.channelCount(), 2);
    EXPECT_EQ(wave->format.sampleRate(), 22'050);
    EXPECT_EQ(wave->samples, fourFrames);
    // The samples point into the file's own bytes, so a wave is usable only as long as they are.
    EXPECT_EQ(wave->samples.data(), file.data() + file.indexOf(fourFrames)) << "the samples were copied";

    const std::pair<quint16, quint16> kinds[] = {{1, 8}, {1, 32}, {3, 32}};
    for (const auto& [tag, bits] : kinds)
        EXPECT_TRUE(readWave(riff(fmt(tag, 1, 8'000, bits) + chunk("data", fourFrames)))) << tag << ' ' << bits;
}

TEST(Wave, RefusesWhatItCannotPlay)
{
    // The short format below drops the 8 byte chunk header and keeps 14 of the 16 bytes, losing
    // just the bits per sample.
    const QByteArray format = fmt(1, 1, 8'000, 16), data = chunk("data", fourFrames);
    // Read past its end, this format would find 16 bits in the name of the chunk after it.
    const QByteArray shortFormat = chunk("fmt ", format.sliced(8, 14)) + chunk(QByteArray("\x10\0zz", 4), {});
    // In the case of less than a frame, two channels of 32 bits need 8 bytes and the chunk states
    // 7; its padding byte must not make up the difference.
    const std::pair<const char*, QByteArray> cases[] = {
        {"nothing", {}},
        {"another kind of file", riff(format + data, "AVI ")},
        {"samples before their format", riff(data + format)},
        {"no samples", riff(format)},
        {"less than a frame", riff(fmt(1, 2, 8'000, 32) + chunk("data", "1234567"))},
        {"a short format", riff(shortFormat + data)},
        {"compressed samples", riff(fmt(6, 1, 8'000, 8) + data)},
        {"a format of many kinds", riff(fmt(0xfffe, 1, 8'000, 32) + data)},
        {"24 bits", riff(fmt(1, 1, 8'000, 24) + data)},
        {"no channel", riff(fmt(1, 0, 8'000, 16) + data)},
        {"no rate", riff(fmt(1, 1, 0, 16) + data)},
    };
    for (const auto& [what, file] : cases)
        EXPECT_FALSE(readWave(file)) << what;
}

} // namespace
} // namespace pindle
