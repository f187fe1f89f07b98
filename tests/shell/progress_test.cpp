// Level clocks, scores, and what the store keeps of them.
#include "shell/shell_fixture.h"

#include <QJsonArray>

#include <limits>

namespace pindle {
namespace {

using ShellProgress = ShellTest;

constexpr int largest = std::numeric_limits<int>::max();

// The score is 5000000 divided by the seconds, with the fraction dropped: 5000000 / 150 gives
// 33333. Zero seconds score 0 and do not divide.
TEST_F(ShellProgress, TheScoreFallsWithTheSeconds)
{
    const std::pair<int, const char*> cases[] = {{0, "0"}, {1, "5000000"}, {3, "1666666"}, {150, "33333"}};
    int level = 0;
    for (const auto& [seconds, score] : cases) {
        playAndWin(++level, std::chrono::seconds(seconds));
        EXPECT_EQ(text("levelscore_txt"), score);
    }
    // Level 1 was the case with zero seconds, and such a result leaves nothing in the store.
    EXPECT_FALSE(stored().contains("gameScore1") || stored().contains("timeCount1"));
}

TEST_F(ShellProgress, TheClockCountsOnlyWhileTheRoomIsPlayed)
{
    const auto secondsAfter = [&](const std::string& script) {
        play(script);
        return progress().timeCount[1];
    };
    EXPECT_EQ(secondsAfter("level 1\nwait 2500"), 2);
    EXPECT_EQ(secondsAfter("tap options\nwait 9000"), 2);
    // The half second left over from 2500 ms is not carried on, or 500 + 999 would have made a
    // third second.
    EXPECT_EQ(secondsAfter("tap closeOp\ntap closeOp\nwait 999"), 2) << "a fresh second";
    // 999 + 3001 ms make four seconds, so 2 becomes 6. Two timers would have made it 10.
    EXPECT_EQ(secondsAfter("wait 3001"), 6) << "one timer, though the panel was closed twice";
    EXPECT_EQ(secondsAfter("tap options\nwait 500\ntap closeOp\ntap levelSelectBtn\nwait 9000"), 6)
        << "left as the panel slid away";

    play("tap levl1");
    // Lifts the cover before the room does so itself after 100 ms, so that the options can be
    // opened that early.
    game->shell().showOphide(false);
    EXPECT_EQ(secondsAfter("tap options\nwait 9000"), 6) << "opened before the room had started its clock";
    EXPECT_EQ(secondsAfter("tap closeOp\nwait 2000"), 8);

    openOptions();
    // Scoring ends the clock for this visit, so closing the panel afterwards must not set it going
    // again.
    game->shell().scoreFunc(1);
    EXPECT_EQ(secondsAfter("tap closeOp\nwait 9000"), 8) << "scored under the panel";
}

TEST_F(ShellProgress, TheFirstStoredResultsStayForGood)
{
    playAndWin(1, 100s);
    // Level 2 is left unwon after 30 seconds, so it gets a time but no score.
    play("tap nextbtnn\nlevel 2\nwait 30000\ntap options\nwait 500\ntap levelSelectBtn");
    playAndWin(3, 200s);
    QJsonObject expected{
        {"gameScore1", 50000}, {"timeCount1", 100}, {"timeCount2", 30}, {"gameScore3", 25000}, {"timeCount3", 200}};
    EXPECT_EQ(stored(), expected);

    playAndWin(2, 70s);
    // The clock went on from 30 to 100 seconds, hence 5000000 / 100, yet the time kept is still
    // the first 30.
    expected["gameScore2"] = 50000;
    EXPECT_EQ(progress().timeCount[2], 30);

    restart();
    playAndWin(1, 50s);
    // 50 seconds alone would score 100000, and 150 in all 33333. The stored first score is shown
    // instead.
    EXPECT_EQ(text("levelscore_txt"), "50000");
    EXPECT_EQ(progress().timeCount[1], 100);
    EXPECT_EQ(stored(), expected);
}

TEST_F(ShellProgress, TheLastLevelsFirstResultIsStoredAtTheWin)
{
    const QJsonObject first{{"gameScore9", 40000}, {"timeCount9", 125}};
    play("level 1\nwait 5000\ntap options\nwait 500\ntap menuBtn");
    playAndWin(9, 125s);
    EXPECT_EQ(stored(), first) << "and nothing of other levels";
    // 125 seconds of level 9 and the 5 of level 1, which count in this run though they are not
    // stored.
    EXPECT_EQ(text("totaltime_mc"), "02:10");

    restart();
    // The clock resumes at the stored 125 and reaches 200 seconds, which gives 03:20 and 5000000 /
    // 200 = 25000. Again_btn then brings back the first result.
    playAndWin(9, 75s);
    EXPECT_EQ(stored(), first);
    EXPECT_EQ(text("totalscore_mc"), "25000") << "the totals are of the game just played";
    EXPECT_EQ(text("totaltime_mc"), "03:20");
    hands().tap("Again_btn");
    EXPECT_EQ(progress().gameScore[9], 40000);
    EXPECT_EQ(progress().timeCount[9], 125);
}

TEST_F(ShellProgress, WinsOpenFurtherLevelsWhereTheStoreHasSomeShut)
{
    start({{"selectCnt", 3}});
    EXPECT_THROW(game->level(4), PlayError);
    // Winning level 3 opens level 4. Winning level 1 afterwards must neither open a fifth nor shut
    // the fourth.
    for (const int level : {3, 1}) {
        playAndWin(level, 1s);
        EXPECT_EQ(stored()["selectCnt"], 4);
    }
    playAndWin(4, 1s);
}

TEST_F(ShellProgress, AStoredValueOfTheWrongTypeOrRangeCountsAsAbsent)
{
    const QJsonValue neverValid[] = {0, -5, 2.5, 1e30, "3", true, QJsonArray{3}, QJsonValue::Null};
    for (const QJsonValue& bad : neverValid) {
        SCOPED_TRACE(bad.toVariant().toString().toStdString());
        start({{"strloc", bad}, {"selectCnt", bad}, {"gameScore1", bad}, {"timeCount1", bad}});
        EXPECT_EQ(text("play_btn.txt"), "play");
        EXPECT_EQ(progress().selectCnt, 9);
        // First results stay for good, so a new score and time can be stored only if the bad ones
        // were taken as absent.
        playAndWin(1, 2s);
        EXPECT_EQ(stored()["gameScore1"], 2'500'000);
        EXPECT_EQ(stored()["timeCount1"], 2);
    }

    // Limits of single keys: selectCnt may not pass the nine levels, nor a score 5000000, the most
    // that one second gives.
    start({{"strloc", 34}, {"loc1", "français"}, {"loc2", 8}, {"selectCnt", 10}, {"gameScore1", 5'000'001}});
    EXPECT_EQ(text("combobox.txt"), "english");
    EXPECT_EQ(progress().selectCnt, 9);
    EXPECT_EQ(progress().gameScore[1], 0);

    start({{"strloc", 8}, {"loc1", 8}, {"loc2", 34}});
    EXPECT_EQ(text("combobox.txt"), "français");
    play("expect frame combobox.flag fr");
}

TEST_F(ShellProgress, CountersAndTotalsNeverOverflow)
{
    start({{"timeCount1", largest}, {"timeCount9", largest - 1}});
    // Level 9 starts one second below the limit and is played for five, so its count must stop at
    // the limit.
    playAndWin(9, 5s);
    EXPECT_EQ(progress().timeCount[9], largest);
    // Two full counters make 4294967294 seconds, more than an int holds: 71582788 minutes and 14
    // seconds.
    EXPECT_EQ(text("totaltime_mc"), "71582788:14");
}

} // namespace
} // namespace pindle
