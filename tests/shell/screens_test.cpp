// The way through the screens: preloader, level select, room hosting, options panel, music and exit dialog.
#include "shell/preloader.h"
#include "shell/shell_fixture.h"

namespace pindle {
namespace {

using ShellScreens = ShellTest;

// Uses no fixture, because ShellTest waits for the title screen and would skip the preloader. The
// two waits put the change of screen between 4330 and 4400 ms.
TEST(ShellPreloader, TakesAHundredFramesAndASecondEvenWithEverythingLoaded)
{
    Artwork artwork;
    Playtest game(artwork);
    EXPECT_TRUE(game.lifecycle.isFullScreen && game.lifecycle.isAwake);
    game.hands.wait(4330ms);
    EXPECT_TRUE(game.hands.isShowing("preloader"));
    EXPECT_EQ(game.sound.voices, 0);
    game.hands.wait(70ms);
    EXPECT_EQ(game.screen(), "playPage");
}

TEST(ShellPreloader, NeverRunsAheadOfTheLoading)
{
    SmallStage small;
    double loaded = 0.4;
    // The lambda reads the variable anew, so changing `loaded` below acts as loading that goes on.
    small.library.bind<PreloaderClass>("PreloaderClass", [&] { return loaded; });
    Clip& timeline = small.show(R"(<g id="top" data-frames="2" data-stop="2">
        <g data-on="1" data-class="PreloaderClass"><g data-name="progress" data-frames="100"/></g></g>)");
    small.hands.wait(10s);
    EXPECT_EQ(small.hands.clip("progress").currentFrame(), 40);
    // 0.994 still holds the preloader back however long it waits, while 0.995 lets it finish, as
    // rounding to whole frames out of 100 would have it.
    loaded = 0.994;
    small.hands.wait(10s);
    EXPECT_EQ(timeline.currentFrame(), 1);
    loaded = 0.995;
    small.hands.wait(1100ms);
    EXPECT_EQ(timeline.currentFrame(), 2);
}

// A page is 810 units wide and prevlevel moves the strip left: 51, -759, -1569 and, after four
// turns, -3189.
TEST_F(ShellScreens, TheStripTurnsOnePageAtATimeAndKeepsItsPage)
{
    const auto stripX = [&] { return hands().clip("comlevel").geometry.x; };
    play("tap play_btn\nexpect hidden nextlevel");
    EXPECT_EQ(stripX(), 51);

    // The last two taps both fall within the first move. Had either counted, the strip would not
    // rest exactly one page on.
    play("tap prevlevel\nwait 500\ntap prevlevel\ntap nextlevel\nwait 2000");
    EXPECT_EQ(stripX(), -759) << "arrows do nothing during a move";

    // The level is chosen 100 ms into a turn, so the strip is left between two pages.
    play("tap prevlevel\nwait 100\ntap levl4\nwait 200");
    EXPECT_EQ(game->shell().lev(), 4);
    openOptions();
    play("wait 1000\ntap levelSelectBtn");
    EXPECT_EQ(stripX(), -1569) << "the page that the move was heading for";

    // Two more turns reach the last page, where the arrow that leads further must go.
    play("tap prevlevel\nwait 1000\ntap prevlevel\nwait 1000\nexpect hidden prevlevel\nexpect shown nextlevel");
    EXPECT_EQ(stripX(), -3189);
}

TEST_F(ShellScreens, EveryLevelLeadsToItsRoomAndItsCompletionScreen)
{
    // The last level is kept out of the loop because it ends on the score page, which has no next
    // button.
    for (int level = 1; level < levelCount; ++level) {
        playAndWin(level, 1s);
        EXPECT_EQ(game->room().symbol().className, "level" + std::to_string(level));
        EXPECT_EQ(text("heading.txt"), "level " + std::to_string(level) + " completed");
    }
    playAndWin(levelCount, 1s);
    play("expect screen scorepage\ntap Again_btn\nexpect screen playPage");
}

TEST_F(ShellScreens, TheCoverAndThePanelKeepTapsFromWhatIsUnderThem)
{
    game->level(1);
    // The cover is what a room lifts once it is ready. Until then not even the options button
    // takes a tap.
    game->shell().showOphide(true);
    EXPECT_THROW(hands().tap("options"), PlayError);
    game->shell().showOphide(false);

    openOptions();
    EXPECT_THROW(hands().tap("baseImage"), PlayError);
    play("tap closeOp\nwait 500\ntap baseImage");
    EXPECT_THROW(hands().tap("menuBtn"), PlayError);
}

TEST_F(ShellScreens, ARoomWonUnderTheOptionsPanelLeavesTheCompletionScreenUsable)
{
    // Both completion screens are tried, since a panel left open would cover the button of either.
    for (const auto& [level, button] : {std::pair{1, "nextbtnn"}, {9, "Again_btn"}}) {
        game->level(level);
        openOptions();
        win();
        EXPECT_FALSE(hands().isShowing("stopPanel"));
        hands().tap(button);
    }
}

// Work is left pending on the room itself and on a child of it, as delays and as a tween. None of
// it may run once the player has gone.
TEST_F(ShellScreens, ARoomThatHasBeenLeftIsOver)
{
    for (const std::string wayOut : {"menuBtn", "levelSelectBtn"}) {
        game->level(2);
        bool hasActed = false;
        StandInRoom& left = room();
        left.delay(4s, [&left] { left.win(); });
        left.child("baseImage").delay(4s, [&] { hasActed = true; });
        left.child("baseImage").tween({.x = 10}, 4s, [&] { hasActed = true; });
        openOptions();
        hands().tap(wayOut);

        // Five seconds outlast all the four-second waits. A late win would have changed the screen
        // and put something in the store.
        play("level 1\nwait 5000\nexpect screen addlevel\nexpect shown options");
        EXPECT_FALSE(hasActed);
        EXPECT_TRUE(stored().isEmpty());
        openOptions();
        // Returns to the title so that the next way out starts from the same place.
        hands().tap("menuBtn");
    }
}

TEST_F(ShellScreens, LeavingLevelSixStillsItsGhosts)
{
    // Level 5 is the control: its ghosts must not be found stopped on frame 2, which shows that
    // the stilling is special to level 6.
    for (const int level : {5, 6}) {
        game->level(level);
        openOptions();
        hands().tap("levelSelectBtn");
        for (const Clip* ghost : room().child("baseImage").children())
            EXPECT_EQ(!ghost->isPlaying() && ghost->currentFrame() == 2, level == 6);
    }
}

TEST_F(ShellScreens, TheMusicFollowsTheAppAndNeverPlaysTwice)
{
    // Both references point into the present game and would dangle after another start.
    const CountedSound& sound = game->sound;
    NotedLifecycle& app = game->lifecycle;
    EXPECT_EQ(sound.voices, 1);
    // A second activation while the music plays must not add a voice.
    app.onActivate();
    EXPECT_EQ(sound.voices, 1);
    app.onDeactivate();
    EXPECT_EQ(sound.voices, 0);
    app.onActivate();

    const int starts = sound.starts;
    playAndWin(9, 1s);
    EXPECT_EQ(sound.starts, starts) << "only the title screen starts it again";
    // With no handler set, going to the background stops nothing. This matters because winning
    // level 9 opens the store page.
    EXPECT_FALSE(app.onDeactivate) << "it plays on behind the store page";
    hands().tap("Again_btn");
    // The title screen starts the music anew, but the voice that was still playing must not stay
    // beside the new one.
    EXPECT_EQ(sound.starts, starts + 1);
    EXPECT_EQ(sound.voices, 1);
    EXPECT_TRUE(app.onDeactivate);
}

TEST_F(ShellScreens, MutingHoldsAcrossScreensUntilTheButtonIsClickedAgain)
{
    game->level(1);
    openOptions();
    // The label names what a tap will do, so "sound off" means that the music is on.
    EXPECT_EQ(text("sound.txt"), "sound off");
    play("tap sound\ntap menuBtn");
    // Coming back to the app would normally start the music, but muting takes precedence.
    game->lifecycle.onActivate();
    EXPECT_EQ(game->sound.voices, 0);

    game->level(2);
    openOptions();
    EXPECT_EQ(text("sound.txt"), "sound on");
    hands().tap("sound");
    EXPECT_EQ(text("sound.txt"), "sound off");
    EXPECT_EQ(game->sound.voices, 1);
}

TEST_F(ShellScreens, TheBackKeyAsksBeforeLeavingAndPausesNothing)
{
    play("expect hidden gamesClose_mc\nlevel 1\nkey back\nwait 3000");
    EXPECT_EQ(progress().timeCount[1], 3);
    play("tap no_btn\nwait 700\nexpect hidden gamesClose_mc");

    // The second key press comes 300 ms into the fade. Had the fade gone on, the dialog would be
    // gone after another second.
    play("key back\ntap no_btn\nwait 300\nkey back\nwait 1000");
    EXPECT_EQ(hands().clip("gamesClose_mc").geometry.alpha, 1) << "the key cancels the fade";
    EXPECT_FALSE(game->lifecycle.hasExited);

    // The dialog is still open during the win, and its button must work over the completion screen
    // too.
    win();
    hands().tap("yes_btn");
    EXPECT_TRUE(game->lifecycle.hasExited);
    EXPECT_EQ(game->sound.voices, 0);
}

} // namespace
} // namespace pindle
