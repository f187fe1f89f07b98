// The engine of the rooms that zoom, played on level 6.
#include "room/room.h"
#include "rooms_second/zoom_room.h"
#include "shell/main_timeline.h"
#include "support/walkthrough_fixture.h"

namespace pindle {
namespace {

class ZoomEngine : public WalkthroughFixture<6> {
protected:
    Clip& picture() { return game.room().child("baseImage"); }
    InventoryBar& bar() { return dynamic_cast<Room&>(game.room()).bar(); }

    Playtest& game = playtest();
};

TEST_F(ZoomEngine, EveryZoomBlocksTapsAndEndsAtExactlyItsFactorOnItsHotSpot)
{
    play("level 6\nexpect hidden hit2\ntap hit1\nwait 1000\ntap back_btn\nwait 500");
    const int factors[] = {4, 4, 11, 8, 5, 5, 8, 24, 20, 5};
    for (int number = 1; number <= 10; ++number) {
        const std::string name = "hit" + std::to_string(number);
        play("tap " + name + "\nwait 999\nexpect shown stop_mc\nexpect hidden back_btn\nwait 1\nexpect hidden stop_mc");
        EXPECT_EQ(picture().geometry.scaleY, factors[number - 1]) << name;
        EXPECT_EQ(picture().toStage().map(game.room().child(name).geometry.position()), QPointF(573.5, 329.5)) << name;
        play("tap back_btn\nwait 499\nexpect hidden hit1\nwait 1");
        EXPECT_TRUE(picture().toStage().isIdentity()) << name;
    }
}

TEST_F(ZoomEngine, TheTorchIsPutAwayForEachZoomViewAndComesBackAfterIt)
{
    play("level 6\ntap hit1\nwait 1000\nexpect shown blackbg\ntap zss1\nexpect hidden blackbg");
    EXPECT_TRUE(picture().mask());

    // The hot spots show over this view, and a second zoom-in starts from it with the back button out of reach.
    play("tap hit8");
    EXPECT_FALSE(picture().mask());
    EXPECT_THROW(play("tap back_btn"), PlayError);
    play("wait 1000\ntap back_btn\nexpect shown blackbg\nwait 500\nexpect hidden blackbg\nexpect hidden blhit");
    EXPECT_TRUE(picture().mask());
}

TEST_F(ZoomEngine, AHotSpotShownOverAViewTakesNoTapWhileItGoesOut)
{
    // With the lamp on, the hot spots show over its view. A zoom-in begun as the view goes out would cancel the
    // zoom-out and with it the torch's return, and leave the next view under the dark.
    play("level 6\ntap hit1\nwait 1000\ntap zss1");
    const QPointF hearth = game.hands.tapPoint("hit4");
    play("tap back_btn\nwait 100\n" + commandAt("tap", hearth) + "\nwait 1200\nexpect hidden blackbg");
    play("expect shown hit4\nexpect shown mask_mc");
    EXPECT_TRUE(picture().toStage().isIdentity());
}

TEST_F(ZoomEngine, AWrongItemOnlyEndsTheHold)
{
    walkTo("tap hitstobj1"); // With the matches held.
    play("tap stobj3\nwait 500\nexpect shown ophide\ntap stobj5\ntap hitstobj4");
    EXPECT_FALSE(bar().icon({5}).glow);
    play("tap stobj5\ntap close3\nwait 500\nexpect hidden ophide\ntap hitstobj1\nwait 500\nexpect frame place1 1");
    EXPECT_TRUE(bar().holds({5})) << "closing a panel ends the hold too";
}

TEST_F(ZoomEngine, AnItemUsedUpWhileItsPanelIsOpenDoesNotComeBack)
{
    walkTo("repeat 6 tap s3");
    play("repeat 6 tap s3\ntap stobj1\nwait 500\ntap close1\nwait 500\nexpect hidden stobj1");
    EXPECT_TRUE(bar().hasUsedUp({1}));
}

TEST_F(ZoomEngine, LeavingInTheMiddleOfTheExitScoresNothing)
{
    walkTo("expect hidden back_btn");
    play("tap options\nwait 500\ntap levelSelectBtn\nwait 3000\nexpect screen levelpage");
    EXPECT_EQ(game.shell().progress().gameScore[6], 0);
}

/// The same in every room that zooms, whether a level shows its hot spots over a view or while it goes out.
class EveryZoomRoom : public testing::TestWithParam<int> {};

TEST_P(EveryZoomRoom, TakesNoTapOnAHotSpotWhileAViewGoesOut)
{
    Artwork artwork;
    Playtest game(artwork);
    std::ostringstream out;
    Script script(game, out);
    script.run("level " + std::to_string(GetParam()));
    auto& room = dynamic_cast<ZoomRoom&>(game.room());
    Clip& picture = room.child("baseImage");
    const Geometry rest = picture.geometry;
    script.run("tap hit1\nwait 1000");
    room.showHotSpots(true); // As the lamp of level 6 and the torch of level 8 do.
    const QPointF spot = game.hands.tapPoint("hit2");

    script.run("tap back_btn\nwait 100");
    room.showHotSpots(true); // As a light switch that is tapped now would.
    EXPECT_FALSE(game.hands.isShowing("hit2"));
    game.hands.tap(spot);
    script.run("wait 400");
    EXPECT_TRUE(game.hands.isShowing("hit2"));
    const auto placing = [](const Geometry& at) { return std::tuple(at.x, at.y, at.scaleX, at.scaleY); };
    EXPECT_EQ(placing(picture.geometry), placing(rest)) << "the overview is back";
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryZoomRoom, testing::Range(6, 10));

} // namespace
} // namespace pindle
