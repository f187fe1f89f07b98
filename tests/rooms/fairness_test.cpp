// No pixel hunting: whatever a walkthrough taps is as large as a fingertip, and hot spots and zoom areas keep apart.
#include "driver/script.h"
#include "support/paths.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <iostream>

namespace pindle {
namespace {

class Fairness : public testing::TestWithParam<int> {
protected:
    void expectFingerSized(const std::string& path)
    {
        constexpr qreal fingertip = 64;
        const Clip& clip = game.hands.clip(path);
        const bool isSelectedByItsSlot = clip.parent().find("pos1") != nullptr;
        const QSizeF size = (clip.boundsOnStage() & QRectF({}, stageSize)).size();
        if (!isSelectedByItsSlot && std::min(size.width(), size.height()) < fingertip - 0.5)
            faults.insert(QString("%1 is %2 by %3").arg(clip.path().c_str()).arg(size.width()).arg(size.height()));
    }

    /// Hot spots and the zoom areas of the scene shown: each leads to a view of its own thing, so none may reach into
    /// another's.
    void expectHotSpotsApart()
    {
        static const QRegularExpression hotSpot("^(hits?[0-9]+|zhit[0-9]+_mc)$");
        std::vector<Clip*> spots = game.room().children();
        std::erase_if(spots,
                      [](Clip* clip) { return !clip->isVisible() || !hotSpot.match(clip->name().c_str()).hasMatch(); });
        for (Clip* one : spots) {
            for (Clip* other : spots) {
                if (one->name() < other->name() && one->overlaps(*other))
                    faults.insert(QString("%1 overlaps %2").arg(one->path().c_str(), other->name().c_str()));
            }
        }
    }

    Artwork artwork;
    Playtest game{artwork};
    std::set<QString> faults;
};

TEST_P(Fairness, TapAreasAreFingerSizedAndHotSpotsDoNotOverlap)
{
    static const QRegularExpression tapOnClip(R"(^(?:repeat \d+ )?tap ([a-zA-Z]\S*))");
    for (const QString& line : QString::fromStdString(walkthrough(GetParam())).split('\n')) {
        if (const auto tap = tapOnClip.match(line); tap.hasMatch()) {
            expectFingerSized(tap.captured(1).toStdString());
            expectHotSpotsApart();
        }
        Script(game, std::cout).run(line.toStdString());
    }
    EXPECT_EQ(QStringList(faults.begin(), faults.end()).join('\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Levels, Fairness, testing::Range(1, 10));

// Things drawn beside a tap area that lead nowhere, since no view shows them closer, and the edges of a neighbour's
// controls at the rim of a zoom view. A tap on one must change nothing: a tap area that reached over it would lead the
// player to a view without it, or work a control that the view cuts in two.
TEST(TapAreas, CoverOnlyWhatTheyLeadTo)
{
    struct Case {
        std::string way; ///< From a cold start to the view.
        const char* thing;
        int x, y;
        const char* stays; ///< What shows that the tap led nowhere. A zoom hides the hot spots as it starts.
    };
    const char* const litStudy = "level 6\n tap hit1\n wait 1000\n tap back_btn\n wait 600";
    // The creatures' switches answer once the painting that they come from has been seen.
    const std::string seedCupboard =
        "level 9\n tap hit2\n wait 1000\n tap back_btn\n wait 600\n tap next_btt\n wait 1500\n tap ";
    const Case cases[] = {
        {"level 2", "window", 600, 200, "frame bgClip s1"},
        {"level 2", "cat", 590, 330, "frame bgClip s1"},
        {"level 2", "mug", 572, 362, "frame bgClip s1"},
        {"level 2", "plant", 746, 362, "frame bgClip s1"},
        {"level 3", "globe", 142, 135, "frame bgClip pg1"},
        {"level 3", "top box", 208, 156, "frame bgClip pg1"},
        {"level 3", "birdhouse", 346, 192, "frame bgClip pg1"},
        {"level 3", "aeroplane", 376, 126, "frame bgClip pg1"},
        {"level 3\n tap hit8", "plane", 692, 430, "frame bgClip s14"},
        {"level 3\n tap hit8", "mug", 790, 420, "frame bgClip s14"},
        {"level 3\n tap hit8", "brush jar", 604, 420, "frame bgClip s14"},
        {"level 4\n tap hit4", "violets", 296, 272, "frame bgClip s7"},
        {"level 4\n tap hit4", "inkwell", 562, 242, "frame bgClip s7"},
        {"level 4\n tap hit4", "cat's portrait", 776, 162, "frame bgClip s7"},
        {"level 4\n tap hit7", "sofa's cat", 736, 272, "frame sofa_mc.door1 1"},
        {"level 4\n tap hit7", "sofa's cushion", 336, 252, "frame sofa_mc.door1 1"},
        {litStudy, "telescope, above its case", 374, 400, "shown hit7"},
        {litStudy, "books beside the music box", 210, 370, "shown hit9"},
        {"level 7", "floor beside the wagon", 205, 560, "shown hit7"},
        {"level 7", "dresser under the songbirds", 540, 404, "shown hit8"},
        {"level 7", "dresser under the diary", 630, 404, "shown hit4"},
        {"level 8", "railway's model theatre", 720, 490, "shown hit13"},
        {seedCupboard + "hit4\n wait 1100", "creatures' first switch", 1100, 340, "frame sov5.s1 1"},
        {seedCupboard + "hit7\n wait 1100", "petals' last dial", 6, 400, "frame sov3.s4 1"},
    };
    Artwork artwork;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.thing);
        Playtest game{artwork};
        const std::string script = one.way + "\n tap " + std::to_string(one.x) + " " + std::to_string(one.y) +
                                   "\n wait 400\n expect " + one.stays;
        EXPECT_NO_THROW(Script(game, std::cout).run(script));
    }
}

} // namespace
} // namespace pindle
