// The item panels of levels 5 to 9 slide over a room that stays still, and only the panel itself moves.
#include "driver/script.h"
#include "support/paths.h"

#include <QImage>
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace pindle {
namespace {

struct FirstPanel {
    int level;
    std::string icon, panel, close;
};

void PrintTo(const FirstPanel& first, std::ostream* out)
{
    *out << first.panel << " of level " << first.level;
}

/// The light of a part of a picture, summed.
double lightIn(const QImage& image, QRect part)
{
    double sum = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x)
            sum += QColor(image.pixel(x, y)).valueF();
    }
    return sum;
}

class SlidingPanels : public testing::TestWithParam<FirstPanel> {
protected:
    /// Plays the walkthrough up to the tap that first opens a panel.
    void walkToThePanel()
    {
        std::istringstream lines(walkthrough(GetParam().level));
        for (std::string line; std::getline(lines, line) && line != "tap " + GetParam().icon;)
            play(line);
    }

    void play(const std::string& lines) { Script(game, std::cout).run(lines); }

    /// How far the shade has faded in, and that it stands over the whole view.
    void expectShade(qreal alphaAbove, qreal alphaBelow, const std::string& when)
    {
        const Clip& shade = game.room().child("panel_shade");
        EXPECT_TRUE(shade.isVisible()) << when;
        EXPECT_GT(shade.geometry.alpha, alphaAbove) << when;
        EXPECT_LT(shade.geometry.alpha, alphaBelow) << when;
        EXPECT_EQ(shade.boundsOnStage(), QRectF(0, 0, 1147, 720)) << when;
    }

    Artwork artwork;
    Playtest game{artwork};
};

TEST_P(SlidingPanels, DimTheWholeRoomEvenlyAsTheyComeAndGo)
{
    const FirstPanel& first = GetParam();
    walkToThePanel();
    // Halfway through its slide a card has come no further than x 140, or y 640 from below. Well apart, and clear of
    // it, two parts of the room are dimmed alike, against the room as it is at that moment with neither panel nor
    // shade: a shade that came with the card would dim only the nearer one.
    const QRect nearer(560, 100, 120, 400), further(980, 100, 120, 400);
    const auto expectEvenlyDimmed = [&](const std::string& when) {
        const QImage now = game.hands.shot();
        Clip& panel = game.room().child(first.panel);
        Clip& shade = game.room().child("panel_shade");
        panel.hide();
        shade.hide();
        const QImage undimmed = game.hands.shot();
        panel.show();
        shade.show();
        const double nearerShare = lightIn(now, nearer) / lightIn(undimmed, nearer);
        EXPECT_LT(nearerShare, 0.9) << when;
        EXPECT_NEAR(nearerShare, lightIn(now, further) / lightIn(undimmed, further), 0.05) << when;
    };

    play("tap " + first.icon + "\nwait 250\nexpect shown panel_stop_mc");
    expectShade(0.1, 0.9, "half open");
    expectEvenlyDimmed("half open");
    play("wait 250");
    expectShade(0.99, 1.01, "open");

    play("tap " + first.close + "\nwait 250");
    expectShade(0.1, 0.9, "half closed");
    expectEvenlyDimmed("half closed");
    play("wait 250\nexpect hidden panel_shade");

    // Opened again on its way out, the shade turns back from where it was, and stays.
    play("tap " + first.icon + "\nwait 500\ntap " + first.close + "\nwait 100\ntap " + first.icon + "\nwait 100");
    expectShade(0.5, 1, "back in");
    play("wait 600");
    expectShade(0.99, 1.01, "open again");
}

INSTANTIATE_TEST_SUITE_P(Levels, SlidingPanels,
                         testing::Values(FirstPanel{5, "stobj2", "panel2_mc", "close2_mc"},
                                         FirstPanel{6, "stobj1", "panel1", "close1"},
                                         FirstPanel{7, "stobj2", "panel2", "close2"},
                                         FirstPanel{8, "stobj1", "panel1", "close1"},
                                         FirstPanel{9, "stobj1", "panel1", "close1"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

} // namespace
} // namespace pindle
