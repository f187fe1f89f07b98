// The rendered music is fit to loop.
#include "shell/music.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace pindle {
namespace {

TEST(ShellMusic, IsLongAndItsEndRunsIntoItsStartWithNoClickOrGap)
{
    QFile file(bgSound);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    constexpr int rateAt = 24, samplesAt = 44; // In a plain 16-bit mono file.
    const int rate = qFromLittleEndian<int>(wav.data() + rateAt);
    const qsizetype count = (wav.size() - samplesAt) / 2;
    const auto sample = [&](qsizetype index) {
        return int(qFromLittleEndian<qint16>(wav.data() + samplesAt + 2 * ((index + count) % count)));
    };
    EXPECT_GE(count / rate, 45);

    int largestStep = 0, loudest = 0;
    for (int index = -rate / 20; index < 0; ++index) {
        largestStep = std::max(largestStep, std::abs(sample(index) - sample(index - 1)));
        loudest = std::max(loudest, std::abs(sample(index)));
    }
    EXPECT_LE(std::abs(sample(0) - sample(-1)), largestStep);
    EXPECT_GT(loudest, 500);
}

} // namespace
} // namespace pindle
