// The real program, in a window on a virtual X screen, worked with a real pointer and keyboard.
#include "support/paths.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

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
const Landmark yesButton{{436, 436}, QColor("#ab2e2d")};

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

    bool appears(const Landmark& landmark)
    {
        constexpr int tolerance = 40;
        for (const QDeadlineTimer deadline(patienceMs); !deadline.hasExpired(); QThread::msleep(50)) {
            const QColor found = colourAt(landmark.point), wanted = landmark.colour;
            if (std::max({std::abs(found.red() - wanted.red()), std::abs(found.green() - wanted.green()),
                          std::abs(found.blue() - wanted.blue())}) < tolerance)
                return true;
        }
        return false;
    }

    bool clickWhenShown(const Landmark& landmark)
    {
        if (!appears(landmark))
            return false;
        xdotool(QString("mousemove %1 %2 click 1").arg(landmark.point.x()).arg(landmark.point.y()));
        return true;
    }

    QProcess game;

private:
    /// The server keeps its screen in a file, which ends with the pixels.
    QColor colourAt(QPoint point) const
    {
        constexpr int width = 1280, height = 720, pixelBytes = 4;
        QFile screen(home_.filePath("Xvfb_screen0"));
        QRgb pixel = 0;
        if (screen.open(QIODevice::ReadOnly) &&
            screen.seek(screen.size() - ((height - point.y()) * width - point.x()) * pixelBytes))
            screen.read(reinterpret_cast<char*>(&pixel), pixelBytes);
        return pixel;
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

} // namespace
} // namespace pindle
