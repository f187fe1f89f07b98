// The game from end to end, played as it is meant to be and as it is not.
#include "driver/script.h"
#include "driver/wander.h"
#include "shell/main_timeline.h"
#include "shell/screens.h"
#include "support/paths.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <iostream>

namespace pindle {
namespace {

// Plays all nine levels in one game, then starts a second on the same stored data and checks what
// it took over.
TEST(WholeGame, IsWonInOneRunAndKeepsTheLanguageAndAllNineScores)
{
    Artwork artwork;
    Playtest first(artwork);
    first.awaitTitle();
    Script script(first, std::cout);
    script.run("tap combobox\ntap lb8");
    for (int level = 1; level <= levelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        script.run(walkthrough(level));
        // The last level leads to the closing screen by itself, so there is no next button to tap.
        if (level < levelCount)
            script.run("tap nextbtnn");
    }
    ASSERT_EQ(first.screen(), screens::gameComplete);

    // The second game learns of the first only through this data, so anything that was not saved
    // would be missing from it.
    Playtest second(artwork, first.store.flushed);
    second.awaitTitle();
    EXPECT_EQ(second.hands.clip("combobox.txt").text(), "français");
    const Progress& kept = second.shell().progress();
    for (int level = 1; level <= levelCount; ++level)
        EXPECT_GT(kept.gameScore[level], 0) << "level " << level;
    // The first game still shows its closing screen, so its displayed total is compared with one
    // summed from the stored scores.
    EXPECT_EQ(QString::number(kept.totalScrCalculation().overallScore), first.hands.clip("totalscore_mc").text());
}

/// Any input at all, starting from somewhere in the middle of each level in turn.
class Abuse : public testing::TestWithParam<unsigned> {
protected:
    void playPartOf(int level)
    {
        const QStringList lines = QString::fromStdString(walkthrough(level)).split('\n');
        // The line after the one that enters the level. The upper bound is exclusive: if that line
        // is the first of ten, between 1 and 9 lines are run, so the level is entered but the
        // script is not finished.
        const qsizetype start = lines.indexOf(QString("level %1").arg(level)) + 1;
        Script(game, std::cout).run(lines.first(random.bounded(start, lines.size())).join('\n').toStdString());
    }

    // Does one random thing. Of a hundred rolls, 30 tap a live target, 30 wait, 16 tap a random
    // point, and the rest press, move, release, go back or switch the program's activity. A roll
    // for a target does nothing if there is none.
    void doAnything()
    {
        const QPointF somewhere(random.bounded(stageSize.width()), random.bounded(stageSize.height()));
        const int roll = random.bounded(100);
        // Odd rolls activate and even ones deactivate. While the chosen notice is unset, rolls 2
        // to 5 fall through to the press below.
        const auto& notice = roll % 2 ? game.lifecycle.onActivate : game.lifecycle.onDeactivate;
        if (roll < 2)
            game.pressBackKey();
        else if (roll < 6 && notice)
            notice();
        else if (roll < 12)
            hands.press(somewhere);
        else if (roll < 18)
            hands.move(somewhere);
        else if (roll < 24)
            hands.release();
        else if (roll < 40)
            hands.tap(somewhere);
        else if (roll < 70)
            hands.wait(random.bounded(roll < 60 ? 120 : 1500) * 1ms);
        else if (const auto targets = hands.targets(); !targets.empty())
            hands.tap(targets[random.bounded(quint32(targets.size()))].point);
    }

    void returnToLevelSelect()
    {
        // The level select does not count as reached while gamesClose_mc shows over it.
        for (int tries = 0; game.screen() != screens::levelSelect || hands.isShowing("gamesClose_mc"); ++tries) {
            // A fatal failure leaves only this method, so the caller has to pass it on with
            // ASSERT_NO_FATAL_FAILURE.
            ASSERT_LT(tries, 30) << "there is no way out of " << game.screen();
            hands.wait(1100ms);
            for (const Hands::Target& target : hands.targets()) {
                const std::string name = target.clip->name();
                // An open language list covers the play button; picking from it closes it.
                if (name == "no_btn" || name == "levelSelectBtn" || name == "nextbtnn" || name == "Again_btn" ||
                    name == "play_btn" || name == "options" || name == "lb1" ||
                    (name.starts_with("close") && name != "closeOp")) {
                    hands.tap(target.point);
                    // One tap a round: it may change the screen, and the remaining targets were
                    // listed before it.
                    break;
                }
            }
        }
        hands.wait(1100ms);
    }

    Artwork artwork;
    Playtest game{artwork};
    Hands& hands = game.hands;
    // Seeded by the test's parameter, so a failing seed repeats the same choices.
    QRandomGenerator random{GetParam()};
};

TEST_P(Abuse, BreaksNothing)
{
    // One game goes through all the levels, so whatever abuse leaves behind in one level is
    // carried into the next.
    for (int level = 1; level <= levelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        playPartOf(level);
        for (int step = 0; step < 120; ++step) {
            doAnything();
            // Checked after each step, so that a failure shows up at the input that caused it.
            checkBar(game.room());
            ASSERT_LE(game.sound.voices, 1);
        }
        ASSERT_NO_FATAL_FAILURE(returnToLevelSelect());

        // Taken once the room is left. A level clock that still ran would add to this sum during
        // the ten seconds that follow, and a late win would change the screen.
        const qint64 seconds = game.shell().progress().totalScrCalculation().overallTime;
        hands.wait(10s);
        ASSERT_EQ(game.screen(), screens::levelSelect) << "a room that was left has changed the screen";
        ASSERT_EQ(game.shell().progress().totalScrCalculation().overallTime, seconds) << "a clock is running";
    }
}

/// PINDLE_SEEDS asks for a longer search.
INSTANTIATE_TEST_SUITE_P(Seeds, Abuse,
                         testing::Range(0U, unsigned(std::max(qEnvironmentVariableIntValue("PINDLE_SEEDS"), 3))));

} // namespace
} // namespace pindle
