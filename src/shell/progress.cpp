/*
 * Moves the player's progress between the public members and the store. The constructor opens the
 * store before anything reads it, and a value that stored rejects leaves its member as it was. The
 * saving methods set their keys and then flush once. Scores and seconds go through resultsOf,
 * which pairs each key with its member, so that saving and reading back share one list.
 */
#include "shell/progress.h"

#include "shell/languages.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace pindle {
namespace {

qint64 sumOf(const PerLevel<int>& each)
{
    // The start value makes the sum 64 bits wide; nine large counts of seconds would overflow an
    // int.
    return std::accumulate(each.values.begin(), each.values.end(), qint64{0});
}

} // namespace

Progress::Progress(Store& sharedObj) : sharedObj_(sharedObj)
{
    sharedObj_.open("Pindle");
    restoreLanguage();
    selectCnt = stored("selectCnt", levelCount).value_or(selectCnt);
    final_refresh();
}

void Progress::restoreLanguage()
{
    const auto index = stored("strloc", languageCount);
    if (!index)
        return; // A name and a flag by themselves would stand over English texts.
    strloc = *index;
    const QString name = sharedObj_.value("loc1").toString();
    if (std::ranges::any_of(languages, [&](const Language& each) { return name == each.larr; }))
        loc1 = name;
    loc2 = stored("loc2", languageCount);
}

void Progress::loadcook()
{
    sharedObj_.set("strloc", strloc);
    if (loc1)
        sharedObj_.set("loc1", *loc1);
    if (loc2)
        sharedObj_.set("loc2", *loc2);
    sharedObj_.flush();
}

void Progress::incFunc(int lev)
{
    if (selectCnt < levelCount) {
        // Winning level 3 with 5 open gives clamp(4, 5, 9) = 5, so a replay closes nothing;
        // winning level 8 opens 9. The check above keeps the lower bound below the upper.
        selectCnt = std::clamp(lev + 1, selectCnt, levelCount);
        sharedObj_.set("selectCnt", selectCnt);
    }
    for (int level = 1; level <= levelCount; ++level) {
        for (const Result& result : resultsOf(level))
            storeIfFirst(result);
    }
    // This must follow the storing: a first result is in the store by now and comes back
    // unchanged, while a replay's result gives way to the one kept.
    final_refresh();
    sharedObj_.flush();
}

void Progress::saveFirstResult(int level)
{
    for (const Result& result : resultsOf(level))
        storeIfFirst(result);
    sharedObj_.flush();
}

void Progress::final_refresh()
{
    for (int level = 1; level <= levelCount; ++level) {
        for (const Result& result : resultsOf(level))
            result.member = stored(result.key, result.largest).value_or(result.member);
    }
}

Progress::Totals Progress::totalScrCalculation() const
{
    return {.overallScore = sumOf(gameScore), .overallTime = sumOf(timeCount)};
}

std::array<Progress::Result, 2> Progress::resultsOf(int level)
{
    const QString number = QString::number(level);
    // The members are held by reference, so final_refresh writes straight into them. Level 3 has
    // the keys gameScore3 and timeCount3.
    return {{{"gameScore" + number, gameScore[level], bestScore},
             {"timeCount" + number, timeCount[level], std::numeric_limits<int>::max()}}};
}

std::optional<int> Progress::stored(const QString& key, int largest) const
{
    const int value = sharedObj_.value(key).toInt(); // 0 for anything but a whole number that fits.
    return value >= 1 && value <= largest ? std::optional(value) : std::nullopt;
}

void Progress::storeIfFirst(const Result& result)
{
    // A member of 0 means that there is no result yet, and storing it would gain nothing, as
    // stored rejects 0.
    if (result.member > 0 && !stored(result.key, result.largest))
        sharedObj_.set(result.key, result.member);
}

} // namespace pindle
