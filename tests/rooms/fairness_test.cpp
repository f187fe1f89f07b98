// No pixel hunting: whatever a walkthrough taps is as large as a fingertip, and hot spots keep apart.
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

    void expectHotSpotsApart()
    {
        static const QRegularExpression hotSpot("^hit[0-9]+$");
        std::vector<Clip*> spots = game.room().children();
        std::erase_if(spots, [](Clip* clip) { return !hotSpot.match(clip->name().c_str()).hasMatch(); });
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

} // namespace
} // namespace pindle
