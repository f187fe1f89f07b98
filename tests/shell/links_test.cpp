// All that leads out of the game: links, store-link tiles, the more-games panel and adverts.
#include "shell/shell_fixture.h"

#include <set>

namespace pindle {
namespace {

using ShellLinks = ShellTest;
using ShellAdverts = ShellTest;
using testing::ElementsAre;

// The page that Rate_mc opens, and that winning the last level opens by itself.
const std::string storePage = "https://store.example.com/store/apps/details?id=com.example.pindle";
// The space stands unencoded because takeLinks compares QUrl::toString(), which shows an encoded
// space decoded.
const std::string makersPage = "https://store.example.com/store/apps/developer?id=Pindle Works";

// takeLinks empties the list, so each expectation covers just what was opened since the one
// before, and a tap that opened its page twice would fail the exact match.
TEST_F(ShellLinks, EachButtonOpensItsPageOnce)
{
    play("tap Rate_mc\ntap play_btn\ntap more_btn");
    EXPECT_THAT(takeLinks(), ElementsAre(storePage, makersPage));

    game->level(2);
    openOptions();
    play("tap walk_mc\nexpect shown stopPanel");
    win();
    play("tap Rate_mc\ntap more_btn");
    EXPECT_THAT(takeLinks(), ElementsAre("https://video.example.com/watch?v=pindle-2", storePage, makersPage));

    // The panel is opened twice before the single tap on walk_mc, which must still give a single
    // address.
    play("tap nextbtnn\nlevel 9\ntap options\nwait 500\ntap closeOp\nwait 500\ntap options\nwait 500\ntap walk_mc");
    EXPECT_THAT(takeLinks(), ElementsAre("https://video.example.com/watch?v=pindle-9&t=4s"));
    win();
    EXPECT_THAT(takeLinks(), ElementsAre(storePage)) << "with no tap";
    play("tap Rate_mc\ntap more_btn");
    EXPECT_THAT(takeLinks(), ElementsAre(storePage, makersPage));
}

TEST_F(ShellLinks, EveryTileAndPanelEntryCanBeReachedAndOpensItsGame)
{
    playAndWin(9, 1s);
    // Drops the store page that winning level 9 opened by itself, or it would be counted as an
    // entry.
    takeLinks();
    for (int entry = 1; entry <= 17; ++entry) {
        // Three entries are within reach at first. From the fourth on, each needs one more move of
        // the list, 14 moves in all.
        if (entry > 3)
            play("tap up_mc\nwait 500");
        hands().tap("link" + std::to_string(entry));
    }
    const auto entries = takeLinks();

    play("tap Again_btn\ntap play_btn");
    for (int tile = 1; tile <= 17; ++tile) {
        const std::string name = "tile" + std::to_string(tile);
        EXPECT_EQ(text(name + ".stage.txt"), "stage " + std::to_string(tile));
        hands().tap(name);
    }
    const auto tiles = takeLinks();

    ASSERT_EQ(entries.size() + tiles.size(), 34u);
    // Tile 4 and panel entry 15 share a page, the one repeat that brings 34 addresses down to 33
    // different ones.
    EXPECT_EQ(tiles[3], entries[14]);
    EXPECT_EQ(tiles[7], storePage);
    // The parentheses matter: with braces this would become a set of two iterators.
    std::set pages(entries.begin(), entries.end());
    pages.insert(tiles.begin(), tiles.end());
    EXPECT_EQ(pages.size(), 33u);
}

TEST_F(ShellLinks, ThePanelsListMovesOneEntryAtATimeBetweenItsEnds)
{
    playAndWin(9, 1s);
    const Clip& list = hands().clip("clip_mc");
    const qreal top = list.geometry.y;
    const auto movesUntilHidden = [&](const std::string& arrow) {
        int moves = 0;
        // The cap of 20 makes an arrow that stays in view fail the count below instead of looping
        // for ever.
        for (; hands().isShowing(arrow) && moves < 20; ++moves)
            play("tap " + arrow + "\nwait 500");
        return moves;
    };
    // The second tap comes 200 ms into the first move and is ignored, so the list has gone 162
    // units and not 324.
    play("expect hidden down_mc\ntap up_mc\nwait 200\ntap up_mc\nwait 900");
    EXPECT_EQ(list.geometry.y, top - 162);
    // With 17 entries and three in reach there are 14 moves from end to end, and one has been made
    // already.
    EXPECT_EQ(movesUntilHidden("up_mc"), 13);
    EXPECT_EQ(movesUntilHidden("down_mc"), 14);
    EXPECT_EQ(list.geometry.y, top);

    play("tap close_mc\nwait 700");
    EXPECT_FALSE(hands().tapPoint(hands().clip("gamesPanel_mc")));
}

TEST_F(ShellAdverts, TheFirstRequestLoadsAndALaterOneShows)
{
    for (const bool hasUnits : {false, true}) {
        const QString unit = hasUnits ? "unit" : "";
        start({}, {.bannerID = unit, .fullID = unit, .videoID = unit});
        const auto expectAndClose = [&](const char* advert) {
            EXPECT_EQ(hands().isShowing(advert), hasUnits) << advert;
            if (hasUnits)
                play("wait 5000\ntap close");
            EXPECT_FALSE(hands().isShowing(advert));
        };
        // The first opening of the options finds no advert ready. Two seconds later the second
        // opening can show one, if there are units.
        play("level 1\ntap options\nexpect hidden houseInterstitial\nwait 2000\ntap closeOp\nwait 500\ntap options");
        expectAndClose("houseInterstitial");
        win();
        play("expect hidden houseVideo\nwait 2000");
        playAndWin(9, 1s);
        expectAndClose("houseVideo");
        EXPECT_EQ(hands().isShowing("houseBanner"), hasUnits);
    }
}

TEST_F(ShellAdverts, EveryButtonIsFingerSizedAndClearOfTheBanner)
{
    const QRectF banner(276, 630, 728, 90);
    const auto checkButtons = [&] {
        // Targets are clips that handle a press, click or hover and have a point that a tap would
        // reach, so covered buttons are not measured.
        for (const Hands::Target& target : hands().targets()) {
            if (target.clip->name() == "langbox")
                continue; // Its rows are the buttons.
            const QRectF bounds = target.clip->boundsOnStage();
            EXPECT_GE(std::min(bounds.width(), bounds.height()), 64) << target.clip->path();
            EXPECT_FALSE(bounds.intersects(banner)) << target.clip->path();
        }
    };
    // Each step goes on from the state the last one left, so their order matters.
    for (const char* step : {"key back", "tap no_btn\nwait 700\ntap combobox", "tap lb1\ntap play_btn", "level 9",
                             "tap options\nwait 500"}) {
        play(step);
        checkButtons();
    }
    win();
    checkButtons();
    hands().tap("Again_btn");
    // Level 9 ended on the score page. Level 1 brings up the other completion screen.
    playAndWin(1, 1s);
    checkButtons();
}

} // namespace
} // namespace pindle
