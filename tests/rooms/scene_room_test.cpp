// The engine of the rooms with scenes, played on levels 1 and 3.
#include "rooms_first/scene_room.h"
#include "shell/main_timeline.h"
#include "support/walkthrough_fixture.h"

#include <gmock/gmock.h>

namespace pindle {
namespace {

using testing::ElementsAre;

template <int Level> class SceneEngine : public WalkthroughFixture<Level> {
protected:
    // The cast is to a reference, so a level whose room is no SceneRoom throws instead of giving
    // null. The base class depends on the template argument, which is why playtest() needs
    // "this->".
    SceneRoom& room() { return dynamic_cast<SceneRoom&>(this->playtest().room()); }
};

using SceneEngineInTheHall = SceneEngine<1>;
using SceneEngineInTheWorkshop = SceneEngine<3>;

TEST_F(SceneEngineInTheHall, BackActsAfterItsDelayAndLeadsToTheScenesOwnTarget)
{
    play("level 1\ntap back_btn\nwait 99\nexpect frame bgClip pg1\nwait 1\nexpect frame bgClip s1");
    play("tap back_btn\nwait 100");
    EXPECT_THAT(room().scenes().backArray(), ElementsAre("s1"));
    // s9 lies two taps deep, behind hit6 and hits5, yet one tap on back leads straight to pg1: the
    // target belongs to the scene and is not the step before.
    play("tap hit6\ntap hits5\nexpect frame bgClip s9\ntap back_btn\nwait 100\nexpect frame bgClip pg1");
}

// The second tap falls within the first one's 100 ms delay. It must neither lead past pg1 nor
// leave an entry on the stack, and the back button goes once the stack is empty.
TEST_F(SceneEngineInTheWorkshop, BackTwiceAtOnceFromTheFirstSceneOnlyEmptiesTheStack)
{
    play("level 3\nexpect hidden back_btn\ntap hit1\nrepeat 2 tap back_btn\nwait 100\nexpect frame bgClip pg1");
    play("expect hidden back_btn");
    EXPECT_THAT(room().scenes().backArray(), ElementsAre());
}

// Holding has two parts that are checked apart: the flag h(1) and the glow of the icon. A wrong
// target such as toy.hit must leave both as they were.
TEST_F(SceneEngineInTheHall, AWrongItemStaysHeldAndOpeningAPanelLetsGoOfIt)
{
    play("level 1\ntap hit1\ntap object1\ntap back_btn\nwait 100\ntap back_btn\nwait 100\ntap object2");
    play("tap back_btn\nwait 100\ntap hit2\ntap obj1\ntap toy.hit\nexpect frame toy 1");
    EXPECT_TRUE(room().isSet(flags::h(1)) && room().bar().icon({1}).glow);

    // Opening obj2 must stop obj1 from working on waterins, which stays at frame 1 after 200 ms.
    // obj1 is then picked again with the panel open, so that closing it can be seen to take the
    // glow but leave the flag.
    play("tap obj2\nexpect shown ophide\nexpect hidden obj2\ntap waterins\nwait 200\nexpect frame waterins 1");
    play("tap obj1\ntap close2\nexpect hidden ophide\nexpect shown obj2");
    EXPECT_TRUE(room().isSet(flags::h(1))) << "closing a panel takes only the glow";
    EXPECT_FALSE(room().bar().icon({1}).glow);
}

// The lock's last dial is tapped just before obj6's panel opens, so the item is used up while its
// icon is hidden. Closing a panel normally brings the icon back, and here it must not.
TEST_F(SceneEngineInTheWorkshop, AnItemUsedUpByALockWhileItsPanelIsOpenDoesNotComeBack)
{
    walkTo("tap object6");
    play(R"(tap object6
            tap back_btn
            wait 100
            tap hit8
            tap left1.hit
            tap hit_mc
            tap hits4
            wait 300
            repeat 3 tap s1
            repeat 2 tap s2
            repeat 5 tap s3
            tap s4
            tap obj6
            wait 100
            tap close3
            expect hidden obj6)");
    EXPECT_TRUE(room().bar().hasUsedUp({6}));
}

// The jump of the back button is still pending when second.hit wins the level. It would fall due
// after 100 ms, so finding the end scene at 399 shows it was dropped. escapepage follows at
// exactly 400.
TEST_F(SceneEngineInTheHall, AWonRoomTakesNoFurtherJump)
{
    walkTo("tap second.hit");
    play("tap back_btn\ntap second.hit\nexpect hidden options\nwait 399\nexpect frame bgClip end");
    play("wait 1\nexpect screen escapepage");
    EXPECT_GT(playtest().shell().progress().gameScore[1], 0);
}

} // namespace
} // namespace pindle
