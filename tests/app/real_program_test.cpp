// The real program, in a window on a virtual X screen, worked with a real pointer and keyboard.
#include "driver/script.h"
#include "platform/file_store.h"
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
    void SetUp() override
    {
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x720x24", "-noreset", "-fbdir", home_.path()});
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

private:
    /// The server keeps its screen in a file, which ends with the pixels.
    QImage screen() const
    {
        QImage image(stageSize, QImage::Format_RGB32);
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

/// The walkthrough is played on a virtual clock, and each of its taps is copied to the window once that has caught up.
TEST_F(RealProgram, LetsALevelBeWonWithARealPointer)
{
    Artwork artwork;
    Playtest twin(artwork);
    Duration lastTap{};
    twin.hands.beforePress = [&](QPointF point) {
        const Duration waited = twin.game.stage().now() - lastTap;
        lastTap += waited;
        if (waited > 0ms) {
            if (!appears(twin.hands.shot()))
                throw PlayError("the window shows something else");
            std::this_thread::sleep_for(std::min<Duration>(waited, 2s) + 300ms); // For what takes time unseen.
        }
        click(point.toPoint());
    };
    startGame();
    Script(twin, std::cout).run(walkthrough(2));
    ASSERT_TRUE(appears(twin.hands.shot()));
    EXPECT_GT(stored("gameScore2").toInt(), 0);
}

} // namespace
} // namespace pindle
