// The inventory bar, as a player sees it: five icons and two arrows.
#include "room/inventory_bar.h"
#include "support/small_stage.h"

#include <gtest/gtest.h>

namespace pindle {
namespace {

class Bar : public testing::Test, public SmallStage {
protected:
    static constexpr int itemCount = 18;

    // Pages count from 0, so a lastPage of 1 allows two pages of five. All 18 icons are drawn from
    // the start, and the first itemsHeld of them are then added in order.
    void start(int lastPage, int itemsHeld)
    {
        QString icons;
        for (int item = 1; item <= itemCount; ++item)
            icons += QString(R"(<circle data-name="obj%1" r="10"/>)").arg(item);
        Clip& top = show(R"|(<g id="top"><use href="common/chrome.svg#item-room-arrows"/>
            <g data-name="bar" transform="translate(1214 136)"><use href="common/chrome.svg#slots-30"/>)|" +
                         icons + "</g></g>");
        bar.emplace(top,
                    InventoryBar::Layout{
                        "bar", "obj", "next_inv", "prev_inv", "nhit", "phit", 30, lastPage, {0.45, -428.6}, 0.5},
                    itemCount);
        bar->start(On::press, [this](Item item) { bar->glow(item); });
        for (int item = 1; item <= itemsHeld; ++item)
            bar->add({item});
    }

    /// Such as "< 6 7 . . . -": an arrow that can be pressed, or a dash, at each end.
    std::string seen()
    {
        // Every reading also checks that an arrow is fully opaque exactly when it can be pressed.
        const auto arrow = [&](const char* name, const char* sign) {
            const bool enabled = hands.tapPoint(hands.clip(name)).has_value();
            EXPECT_EQ(hands.clip(name).geometry.alpha == 1, enabled) << name;
            return enabled ? sign : "-";
        };
        std::string text = arrow("prev_inv", "<");
        for (int place = 0; place < 5; ++place) {
            // Asks what a tap would hit at each slot's centre, 104 apart, so the third is at y
            // 344. obj7 reads as 7, and whatever is not an icon as a dot.
            const std::string name = stage.pointer().targetAt(QPointF(1214, 136 + 104 * place)).name();
            text += ' ' + (name.starts_with("obj") ? name.substr(3) : ".");
        }
        return text + ' ' + arrow("next_inv", ">");
    }

    std::optional<InventoryBar> bar;
};

TEST_F(Bar, ClosesGapsInOrderAndOffersTheNextPageOnlyWhenItHoldsSomething)
{
    start(1, 5);
    EXPECT_EQ(seen(), "- 1 2 3 4 5 -");
    bar->add({9});
    EXPECT_EQ(seen(), "- 1 2 3 4 5 >");
    bar->useUp({2});
    EXPECT_EQ(seen(), "- 1 3 4 5 9 -");
}

TEST_F(Bar, StaysOnAPageThatHasEmptiedAndParksWhatLandsOnAnEarlierOne)
{
    start(1, 6);
    hands.tap("next_inv");
    EXPECT_EQ(seen(), "< 6 . . . . -");
    // Using up 1 leaves 2 to 5 on the first page, so 7 takes the fifth place there, out of sight,
    // while the emptied second page stays shown.
    bar->useUp({6});
    bar->useUp({1});
    bar->add({7});
    EXPECT_EQ(seen(), "< . . . . . -");
    hands.tap("prev_inv");
    EXPECT_EQ(seen(), "- 2 3 4 5 7 -");
    EXPECT_EQ(hands.clip("prev_inv").geometry.alpha, 0.5);
}

TEST_F(Bar, OfTheFirstRoomsReachesOnlyItsSecondPage)
{
    // Items 11 and 12 would need a third page, but the second is the last here, so the next arrow
    // stays off.
    start(1, 12);
    hands.tap("next_inv");
    EXPECT_EQ(seen(), "< 6 7 8 9 10 -");
}

TEST_F(Bar, OfTheLaterRoomsReachesItsFourthPage)
{
    start(3, 10);
    hands.tap("next_inv");
    EXPECT_EQ(seen(), "< 6 7 8 9 10 -");
    for (int item = 11; item <= 16; ++item)
        bar->add({item});
    hands.tap("next_inv");
    EXPECT_EQ(seen(), "< 11 12 13 14 15 >");
    hands.tap("next_inv");
    EXPECT_EQ(seen(), "< 16 . . . . -");
    // On the last page the next arrow fades to 0.58, not to the 0.5 it has in the test below,
    // where the page after is merely empty.
    EXPECT_EQ(hands.clip("next_inv").geometry.alpha, 0.58);
}

TEST_F(Bar, PagesBackToAPageWhoseNextOneHasEmptiedWithThePlainSwitchedOffLook)
{
    start(3, 12);
    hands.tap("next_inv");
    hands.tap("next_inv");
    EXPECT_EQ(seen(), "< 11 12 . . . -");
    bar->useUp({11});
    bar->useUp({12});
    hands.tap("prev_inv");
    EXPECT_EQ(seen(), "< 6 7 8 9 10 -");
    EXPECT_EQ(hands.clip("next_inv").geometry.alpha, 0.5);
}

TEST_F(Bar, NeverBringsBackAnItemUsedUpWhileItWasAway)
{
    start(1, 3);
    // An item that is away keeps its place open. Once used up it loses that place, and neither its
    // return nor another add brings it back.
    bar->setAway({1}, true);
    EXPECT_EQ(seen(), "- . 2 3 . . -");
    bar->useUp({1});
    bar->setAway({1}, false);
    bar->useUp({1});
    bar->add({1});
    EXPECT_EQ(seen(), "- 2 3 . . . -");
    EXPECT_FALSE(hands.isShowing("obj1"));
}

TEST_F(Bar, SelectsByTheSlotTooAndTheGlowMovesUpWithItsItem)
{
    start(1, 3);
    // This is the third slot, 35 to the right of its centre and so beyond the icon's radius of 10.
    // It picks item 3, which moves to place 2 when 1 is used up.
    hands.tap({1214 + 35, 136 + 2 * 104});
    bar->useUp({1});
    EXPECT_TRUE(bar->icon({3}).glow && bar->pos(2).glow);
    EXPECT_FALSE(bar->pos(3).glow);
}

} // namespace
} // namespace pindle
