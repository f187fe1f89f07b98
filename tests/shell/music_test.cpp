// The rendered music is fit to loop.
#include "platform/wave.h"
#include "shell/music.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace pindle {
namespace {

// The step across the seam is judged against the steps between neighbouring samples in the last
// twentieth of a second.
TEST(ShellMusic, IsLongAndItsEndRunsIntoItsStartWithNoClickOrGap)
{
    QFile file(bgSound);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::optional<Wave> wave = readWave(bytes);
    ASSERT_TRUE(wave);
    ASSERT_EQ(wave->format.sampleFormat(), QAudioFormat::Int16);
    ASSERT_EQ(wave->format.channelCount(), 1);
    const int rate = wave->format.sampleRate();
    const qsizetype count = wave->samples.size() / 2;
    const auto sample = [&](qsizetype index) {
        // Adding count first lets a small negative index wrap: with 100 samples, -1 becomes 99,
        // the last one.
        return int(qFromLittleEndian<qint16>(wave->samples.data() + 2 * ((index + count) % count)));
    };
    EXPECT_GE(count / rate, 45);

    int largestStep = 0, loudest = 0;
    for (int index = -rate / 20; index < 0; ++index) {
        largestStep = std::max(largestStep, std::abs(sample(index) - sample(index - 1)));
        loudest = std::max(loudest, std::abs(sample(index)));
    }
    // Going from the last sample to the first may jump no further than the music itself does just
    // before.
    EXPECT_LE(std::abs(sample(0) - sample(-1)), largestStep);
    // A silent ending would pass the step check easily, so it is ruled out here.
    EXPECT_GT(loudest, 500);
}

} // namespace
} // namespace pindle
