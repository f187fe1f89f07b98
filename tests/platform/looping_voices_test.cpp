// The voices on outputs that only listen, so that what is heard can be compared with the file.
#include "platform/looping_voices.h"
#include "platform/wave.h"
#include "shell/music.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

namespace pindle {
namespace {

using namespace std::chrono_literals;

// Stands in for a real audio output: it grants room only when asked to listen and keeps the bytes
// that the voices write. The tests compare those bytes with the samples read from the same file,
// which shows where a voice starts, loops and stops. The fixture's factory hands each output to
// the voices and keeps a plain pointer to it, so starts, stops and outputs can be counted from
// outside.
class ListeningOutput : public AudioOutput {
public:
    QIODevice* start() override
    {
        ++starts;
        // A QBuffer takes new data only while closed, so it is closed first. Each start thus
        // listens from an empty buffer.
        heard.close();
        heard.setData({});
        heard.open(QIODevice::WriteOnly);
        return canPlay ? &heard : nullptr;
    }
    void stop() override { ++stops; }
    qint64 room() const override { return roomNow; }
    std::chrono::microseconds span() const override { return 2s; }

    /// What it hears in the next top-up of them all, given room for so many bytes.
    QByteArray hear(LoopingVoices& voices, qint64 room)
    {
        // Only this output has room during the top-up; the others stay at 0 and take nothing. The
        // room is withdrawn afterwards, so a later top-up cannot feed it unasked.
        roomNow = room;
        const qint64 before = heard.size();
        voices.topUp();
        roomNow = 0;
        return heard.data().sliced(before);
    }

    QBuffer heard;
    qint64 roomNow = 0;
    int starts = 0, stops = 0;
    bool canPlay = true;
};

class Voices : public testing::Test {
protected:
    Voices()
    {
        QFile file(bgSound);
        file.open(QIODevice::ReadOnly);
        theme_ = file.readAll();
        samples = readWave(theme_).value().samples.toByteArray();
    }

    ListeningOutput& output(size_t index) { return *outputs_.at(index); }
    size_t outputCount() const { return outputs_.size(); }

    QByteArray samples;
    bool canPlay = true;
    // Appends to outputs_, which is declared later and so constructed later. The factory may
    // therefore run only once the fixture is built, as it does when a test starts playing.
    LoopingVoices voices{[this](const QAudioFormat&) {
        auto output = std::make_unique<ListeningOutput>();
        output->canPlay = canPlay;
        outputs_.push_back(output.get());
        return output;
    }};

private:
    QByteArray theme_;
    std::vector<ListeningOutput*> outputs_;
};

TEST_F(Voices, PlayAFileFromItsStartAndGoOnFromItsLastSampleToItsFirst)
{
    voices.playLooping(bgSound);
    ASSERT_EQ(outputCount(), 1);
    ListeningOutput& heard = output(0);
    const qsizetype size = samples.size();
    EXPECT_EQ(heard.hear(voices, 1'001), samples.first(1'000)) << "a frame cut in two";
    // The first 1,000 bytes are gone, so this runs to the end of the samples and 600 bytes into
    // the next round.
    EXPECT_EQ(heard.hear(voices, size - 1'000 + 600), samples.sliced(1'000) + samples.first(600));
    // Two full lengths from offset 600: the rest of that round, a whole one, and 600 bytes of a
    // third.
    EXPECT_EQ(heard.hear(voices, 2 * size), samples.sliced(600) + samples + samples.first(600));
}

TEST_F(Voices, StartAgainFromTheBeginningOnTheOutputThatTheyHad)
{
    voices.playLooping(bgSound);
    output(0).hear(voices, 5'000);
    voices.stopAll();
    EXPECT_EQ(output(0).stops, 1);
    EXPECT_EQ(output(0).hear(voices, 100), "") << "a stopped voice is fed";

    voices.playLooping(bgSound);
    EXPECT_EQ(outputCount(), 1);
    EXPECT_EQ(output(0).starts, 2);
    EXPECT_EQ(output(0).hear(voices, 100), samples.first(100));
}

TEST_F(Voices, AreAddedOneACallAndAllStoppedAtOnceAndAreDueWhileTheyPlay)
{
    EXPECT_EQ(voices.topUp(), std::nullopt);
    voices.playLooping(bgSound);
    voices.playLooping(bgSound);
    ASSERT_EQ(outputCount(), 2);
    output(0).hear(voices, 100);
    // The second voice starts at the first sample although the first has moved on: each keeps its
    // own position.
    EXPECT_EQ(output(1).hear(voices, 100), samples.first(100));
    EXPECT_EQ(voices.topUp(), 1s) << "half of what an output holds";

    voices.stopAll();
    EXPECT_EQ(output(0).stops + output(1).stops, 2);
    EXPECT_EQ(voices.topUp(), std::nullopt);

    voices.playLooping(bgSound);
    EXPECT_EQ(outputCount(), 2);
    // Two starts before the stop and one after it: a call wakes one voice, not all that were
    // stopped.
    EXPECT_EQ(output(0).starts + output(1).starts, 3);
}

TEST_F(Voices, AreSilentWithoutAnOutputOrAFileThatPlays)
{
    canPlay = false;
    voices.playLooping(bgSound);
    EXPECT_EQ(output(0).hear(voices, 100), "");
    EXPECT_EQ(voices.topUp(), std::nullopt) << "a voice that cannot play keeps waking its thread";
    voices.stopAll();
    // An output that failed to start is not stopped either.
    EXPECT_EQ(output(0).stops, 0);

    canPlay = true;
    for (const char* resource : {":/assets/music/none.wav", ":/assets/shell/dialogs.svg"})
        voices.playLooping(resource);
    // Still only the output from before: a missing file and one that is not a wave get none.
    EXPECT_EQ(outputCount(), 1);
    EXPECT_EQ(voices.topUp(), std::nullopt);
}

} // namespace
} // namespace pindle
