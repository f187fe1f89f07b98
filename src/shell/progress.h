// What outlasts a run: the language, the open levels, and each level's score and seconds.
#pragma once

#include "platform/platform.h"
#include "shell/per_level.h"

#include <optional>

namespace pindle {

/// The score of a level won in one second.
constexpr int bestScore = 5'000'000;

/// Each member is stored under its own name. A stored value of the wrong type or out of range counts as absent.
class Progress {
public:
    /// Opens the store and takes what it holds.
    explicit Progress(Store& sharedObj);

    /// Saves the language.
    void loadcook();
    /// Saves after a win of level `lev`. The first score and seconds stored for a level stay for good: where the store
    /// has them already, the members take them back.
    void incFunc(int lev);
    /// Saves one level's score and seconds where the store lacks them, and leaves the members alone.
    void saveFirstResult(int level);
    /// The members take back the scores and seconds that the store has.
    void final_refresh();

    /// Wide enough for any nine values.
    struct Totals {
        qint64 overallScore, overallTime;
    };
    Totals totalScrCalculation() const;

    int strloc = 1;              ///< The language's index.
    std::optional<QString> loc1; ///< The name of the language picked.
    std::optional<int> loc2;     ///< The frame of its flag.
    int selectCnt = levelCount;  ///< How many levels are open.
    PerLevel<int> gameScore;
    PerLevel<int> timeCount; ///< In seconds, over all visits.

private:
    /// One level's score or seconds.
    struct Result {
        QString key;
        int& member;
        int largest;
    };

    std::array<Result, 2> resultsOf(int level);
    /// A whole number from 1 to `largest`.
    std::optional<int> stored(const QString& key, int largest) const;
    void restoreLanguage();
    void storeIfFirst(const Result& result);

    Store& sharedObj_;
};

} // namespace pindle
