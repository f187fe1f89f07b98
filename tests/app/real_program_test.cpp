// The real program, in a window on a virtual X screen, worked with a real pointer and keyboard.
#include "driver/script.h"
#include "platform/file_store.h"
#include "shell/shell.h"
#include "support/paths.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <iostream>
#include <limits>
#include <thread>

namespace pindle {
namespace {

constexpr int patienceMs = 60'000;

/// A colour at a point, by which something is known to be on the screen.
struct Landmark {
    QPoint point;
    QColor colour;
};

const Landmark britishFlagInHead{{1058, 674}, QColor("#cf142b")};
const Landmark ukrainianFlagInHead{{1074, 685}, QColor("#ffd700")};
const Landmark ukrainianFlagInList{{1064, 452}, QColor("#ffd700")};
const Landmark forwardArrow{{1230, 340}, QColor("#fff3d6")};
const Landmark yesButton{{436, 436}, QColor("#ab2e2d")};

bool areAlike(QRgb one, QRgb other)
{
    constexpr int tolerance = 40;
    return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                     std::abs(qBlue(one) - qBlue(other))}) < tolerance;
}

class RealProgram : public testing::Test {
protected:
    explicit RealProgram(QSize screenSize = stageSize) : screenSize_(screenSize) {}

    void SetUp() override
    {
        const QString screen = QString("%1x%2x24").arg(screenSize_.width()).arg(screenSize_.height());
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-noreset", "-fbdir", home_.path()});
        ASSERT_TRUE(server_.waitForReadyRead(patienceMs)) << "Xvfb did not start";
        environment_.insert("DISPLAY", ':' + QString(server_.readLine().trimmed()));
        environment_.insert("QT_QPA_PLATFORM", "xcb");
        environment_.insert("XDG_DATA_HOME", home_.path());
    }

    void TearDown() override
    {
        for (QProcess* process : {&game, &server_}) {
            process->terminate();
            process->waitForFinished();
        }
    }

    void startGame()
    {
        game.setProcessEnvironment(environment_);
        game.start(programPath("pindle"), {});
    }

    void xdotool(const QString& command)
    {
        QProcess tool;
        tool.setProcessEnvironment(environment_);
        tool.startCommand("xdotool " + command);
        EXPECT_TRUE(tool.waitForFinished() && tool.exitCode() == 0) << command.toStdString();
    }

    void click(QPoint point) { xdotool(QString("mousemove %1 %2 click 1").arg(point.x()).arg(point.y())); }

    /// Where a point of the stage is on the screen, which the game fills.
    QPoint onScreen(QPointF point) const
    {
        return QTransform::fromScale(qreal(screenSize_.width()) / stageSize.width(),
                                     qreal(screenSize_.height()) / stageSize.height())
            .map(point)
            .toPoint();
    }

    /// The twin plays on a virtual clock, and each of its presses is copied to the window once that has caught up.
    void follow(Playtest& twin)
    {
        twin.hands.beforePress = [this, &twin, lastTap = Duration()](QPointF point) mutable {
            const Duration waited = twin.game.stage().now() - lastTap;
            lastTap += waited;
            if (waited > 0ms) {
                if (!appears(twin.hands.shot(screenSize_)))
                    throw PlayError("the window shows something else");
                std::this_thread::sleep_for(std::min<Duration>(waited, 2s) + 300ms); // For what takes time unseen.
            }
            click(onScreen(point));
        };
    }

    bool appears(const Landmark& landmark) const
    {
        return eventually(
            [&](const QImage& shown) { return areAlike(shown.pixel(landmark.point), landmark.colour.rgb()); });
    }

    /// But for the few things that move by themselves.
    bool appears(const QImage& picture) const
    {
        constexpr int spacing = 10, mostStrays = 200;
        return eventually([&](const QImage& shown) {
            int strays = 0;
            for (int y = 0; y < shown.height(); y += spacing) {
                for (int x = 0; x < shown.width(); x += spacing)
                    strays += !areAlike(shown.pixel(x, y), picture.pixel(x, y));
            }
            return strays <= mostStrays;
        });
    }

    bool clickWhenShown(const Landmark& landmark)
    {
        if (!appears(landmark))
            return false;
        click(landmark.point);
        return true;
    }

    QJsonValue stored(const QString& key) const
    {
        FileStore store(home_.filePath("Pindle"));
        store.open("Pindle");
        return store.value(key);
    }

    QProcess game;
    QSize screenSize_;

private:
    /// The server keeps its screen in a file, which ends with the pixels.
    QImage screen() const
    {
        QImage image(screenSize_, QImage::Format_RGB32);
        QFile file(home_.filePath("Xvfb_screen0"));
        if (file.open(QIODevice::ReadOnly) && file.seek(file.size() - image.sizeInBytes()))
            file.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes());
        return image;
    }

    bool eventually(const std::function<bool(const QImage&)>& holds) const
    {
        for (const QDeadlineTimer deadline(patienceMs); !deadline.hasExpired(); QThread::msleep(20)) {
            if (holds(screen()))
                return true;
        }
        return false;
    }

    QTemporaryDir home_;
    QProcess server_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

TEST_F(RealProgram, KeepsTheLanguagePickedUntilTheNextStart)
{
    startGame();
    ASSERT_TRUE(clickWhenShown(britishFlagInHead));
    ASSERT_TRUE(clickWhenShown(ukrainianFlagInList));
    ASSERT_TRUE(appears(ukrainianFlagInHead));

    xdotool("key Escape");
    ASSERT_TRUE(clickWhenShown(yesButton));
    ASSERT_TRUE(game.waitForFinished(patienceMs));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();

    ASSERT_TRUE(appears({ukrainianFlagInHead.point, Qt::black})) << "the window is gone";
    startGame();
    EXPECT_TRUE(appears(ukrainianFlagInHead));
}

TEST_F(RealProgram, FitsAStillScreenToAWindowThatShrinks)
{
    startGame();
    ASSERT_TRUE(appears(britishFlagInHead));
    click({356, 486}); // The play button. Unlike the title, the level select is quite still.
    ASSERT_TRUE(appears(forwardArrow));
    xdotool("getwindowfocus windowsize 640 360");
    EXPECT_TRUE(appears({forwardArrow.point / 2, forwardArrow.colour}));
}

/// A twin plays the walkthrough, and the window follows.
TEST_F(RealProgram, LetsALevelBeWonWithARealPointer)
{
    Artwork artwork;
    Playtest twin(artwork);
    follow(twin);
    startGame();
    Script(twin, std::cout).run(walkthrough(2));
    ASSERT_TRUE(appears(twin.hands.shot()));
    EXPECT_GT(stored("gameScore2").toInt(), 0);
}

/// The real rooms on the screen for which the budget is set, with no GPU.
class RealProgramOnAFullHdScreen : public RealProgram {
protected:
    RealProgramOnAFullHdScreen() : RealProgram({1920, 1080}) {}

    qint64 memoryOfGame(const QByteArray& figure) const { return memoryInKb(figure, game.processId()); }
    /// Counted page by page, so that it is exact on a busy machine too.
    qint64 residentKb() const { return memoryInKb("Rss", game.processId(), "smaps_rollup"); }

    /// The processor time that the game has used, in the system's ticks.
    qint64 ticksOfGame() const
    {
        QFile stat("/proc/" + QString::number(game.processId()) + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        const QList<QByteArray> fields = stat.readAll().split(')').back().simplified().split(' ');
        return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : 0;
    }

    /// Waits until the game has all but stopped using the processor, as on a still screen once all is let go.
    bool rests() const
    {
        for (const QDeadlineTimer deadline(patienceMs); !deadline.hasExpired();) {
            const qint64 before = ticksOfGame();
            QThread::msleep(500);
            if (ticksOfGame() - before <= 1)
                return true;
        }
        return false;
    }

    void report(const std::string& moment) const
    {
        std::cout << moment << ": resident " << residentKb() << " kB, at most " << memoryOfGame("VmHWM") << " kB"
                  << std::endl;
    }
};

/// 150 MB in every room and under the torch, and no more after many entries. The figures are printed as well.
TEST_F(RealProgramOnAFullHdScreen, KeepsItsMemoryWithinBounds)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers hold memory of their own";
#endif
    constexpr qint64 mostKb = 150'000'000 / 1024;
    // A leak shows in every round of nine entries, while a heap that settles, or a cache, grows in one at most. So the
    // bound holds for the round that grew least: 2 MiB, which a leak of 230 kB an entry crosses.
    constexpr qint64 mostGrowthKb = 2048;
    constexpr int moreRounds = 2;
    Artwork artwork;
    Playtest twin(artwork);
    follow(twin);
    startGame();
    twin.awaitTitle();
    ASSERT_TRUE(appears(twin.hands.shot(screenSize_)));
    report("title, all read");

    Script script(twin, std::cout);
    const auto enter = [&](int level) {
        script.run("level " + std::to_string(level));
        if (level == 6) { // Into the dark, and round with the torch.
            script.run("tap hit1\nwait 1000\ntap zss1\ntap back_btn\nwait 500");
            for (int degrees = 0; degrees <= 720; degrees += 8) {
                const QPointF point = QPointF(573, 330) + QLineF::fromPolar(200, degrees).p2();
                twin.hands.move(point);
                xdotool(QString("mousemove %1 %2").arg(onScreen(point).x()).arg(onScreen(point).y()));
            }
        }
        return appears(twin.hands.shot(screenSize_));
    };
    const auto leave = [&] { script.run("wait 100\ntap options\nwait 500\ntap levelSelectBtn"); };
    // The level select, once shown and at rest: the room and the panels are let go by then.
    const auto settled = [&] { return appears(twin.hands.shot(screenSize_)) && rests(); };
    for (int level = 1; level <= levelCount; ++level) {
        ASSERT_TRUE(enter(level)) << "level " << level;
        report("level " + std::to_string(level));
        leave();
    }
    ASSERT_TRUE(settled());
    report("back at the level select");
    qint64 before = residentKb(), leastGrowthKb = std::numeric_limits<qint64>::max();
    for (int round = 1; round <= moreRounds; ++round) {
        for (int level = 1; level <= levelCount; ++level) {
            ASSERT_TRUE(enter(level)) << "level " << level << " in round " << round;
            leave();
        }
        ASSERT_TRUE(settled());
        report(std::to_string(round * levelCount) + " more entries");
        const qint64 after = residentKb();
        leastGrowthKb = std::min(leastGrowthKb, after - std::exchange(before, after));
    }
    EXPECT_LT(memoryOfGame("VmHWM"), mostKb);
    EXPECT_LT(leastGrowthKb, mostGrowthKb);
}

} // namespace
} // namespace pindle
