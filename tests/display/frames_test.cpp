// The rules of frames, on which every room relies.
#include "support/small_stage.h"

#include <gmock/gmock.h>

namespace pindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A frame lasts a thirtieth of a second, about 33.3 ms. Rounding up makes a wait of a few frames
// pass exactly that many: 4 * 34 = 136 ms is past the fourth frame and short of the fifth, at
// 166.7 ms.
constexpr Duration oneFrame = 34ms;

class Frames : public testing::Test, public SmallStage {
protected:
    /// Clips of the class "noted" write "name:frame" into the log, and then run the script given for that.
    Frames()
    {
        struct Noted : Clip {
            explicit Noted(Frames& test) : test(test) {}
            void entered(int frame) override
            {
                // The entry is logged before its script runs, so whatever the script sets off
                // appears after it. The entry is also the key by which the script is found.
                test.log.push_back(name() + ':' + std::to_string(frame));
                // Looking up a key without a script adds an empty function, which tests as false
                // and is skipped.
                if (const auto script = test.scripts[test.log.back()])
                    script(*this);
            }
            Frames& test;
        };
        library.bind("noted", [this] { return std::make_shared<Noted>(*this); });
    }

    // Hands over the log and leaves it empty. Tests call it after show to drop the entries made
    // while the stage was set up.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    std::map<std::string, std::function<void(Clip&)>> scripts;
};

TEST_F(Frames, AClipRestsUnlessMadeToPlayAndThenWrapsEvenWhenHidden)
{
    Clip& top = show(R"(<g id="top"><g data-name="still" data-frames="3"/>
        <g data-name="loop" data-frames="3" data-play="" data-hidden=""/>
        <g data-name="once" data-frames="5" data-play="" data-stop="3"/></g>)");
    hands.wait(4 * oneFrame);
    // Four frames pass. The loop goes 2, 3, 1, 2 although it is hidden, while "once" reaches its
    // stop at 3 and stays there.
    EXPECT_EQ(top.child("still").currentFrame(), 1);
    EXPECT_EQ(top.child("loop").currentFrame(), 2);
    EXPECT_EQ(top.child("once").currentFrame(), 3);

    // The loop was the last clip still playing, so nothing on the stage needs time any more.
    top.child("loop").stop();
    EXPECT_EQ(stage.idleTime(), std::nullopt) << "a stage at rest asks for no time";
}

TEST_F(Frames, ThirtyPassEverySecondHoweverTimeIsHandedIn)
{
    Clip& top = show(R"(<g id="top" data-frames="1000" data-play=""/>)");
    hands.wait(10s);
    for (int step = 0; step < 10'000; ++step)
        hands.wait(1ms);
    // Ten seconds in one piece and ten in steps of 1 ms are 300 frames each, counted on from frame
    // 1. Losing the fraction of a frame at each step would change the sum, and 1000 frames leave
    // no chance to wrap.
    EXPECT_EQ(top.currentFrame(), 601);
}

TEST_F(Frames, NewChildrenAllExistAndRunTheirScriptsBeforeTheClipsOwn)
{
    bool sawItsSibling = false;
    // Two parents up from inner is top. "last" comes later in the markup, so finding it shows that
    // all the new children are made before the first script runs.
    scripts["inner:1"] = [&](Clip& clip) { sawItsSibling = clip.isOnStage() && clip.parent().parent().find("last"); };
    Clip& top = show(R"(<g id="top" data-class="noted" data-frames="2"><g data-on="1" data-name="old"/>
        <g data-on="2" data-name="outer" data-class="noted"><g data-name="inner" data-class="noted"/></g>
        <g data-on="2" data-name="last" data-class="noted"/></g>)");
    takeLog();
    top.gotoAndStop(2);
    // Inner clips run before those around them, siblings run in the order of the markup, and the
    // clip that jumped comes last.
    EXPECT_THAT(log, ElementsAre("inner:1", "outer:1", "last:1", "top:2"));
    EXPECT_TRUE(sawItsSibling);
    EXPECT_EQ(top.find("old"), nullptr);
}

TEST_F(Frames, JumpsSkipFramesNestAndCanBeOverruledByTheTarget)
{
    // The jump runs the script of frame 5 at once, inside this one, so "top:5" is logged before
    // "back in 3".
    scripts["top:3"] = [&](Clip& clip) {
        clip.gotoAndPlay(5);
        log.emplace_back("back in 3");
    };
    scripts["top:5"] = &Clip::stop;
    Clip& top = show(R"(<g id="top" data-class="noted" data-labels="- - third - -"/>)");
    takeLog();
    top.gotoAndStop("third");
    EXPECT_THAT(takeLog(), ElementsAre("top:3", "top:5", "back in 3"));
    // The script of frame 3 asked to play, overruling gotoAndStop, and then the one of frame 5
    // stopped the clip. The last word counts.
    EXPECT_FALSE(top.isPlaying());

    // The clip already shows frame 5, so that frame's script, which would stop it, does not run
    // again and the clip plays.
    top.gotoAndPlay(5);
    EXPECT_THAT(takeLog(), IsEmpty()) << "the frame already shown runs nothing";
    EXPECT_TRUE(top.isPlaying());
}

TEST_F(Frames, AFrameLeftByAChildsFirstScriptRunsNoScriptOfItsOwn)
{
    scripts["hasty:1"] = [](Clip& clip) { clip.parent().gotoAndStop(3); };
    Clip& top = show(R"(<g id="top" data-class="noted" data-frames="3">
        <g data-on="2" data-name="hasty" data-class="noted"/><g data-on="2" data-name="late" data-class="noted"/></g>)");
    takeLog();
    top.gotoAndStop(2);
    // "hasty" sends its parent on before the frame is complete. Neither "late:1" nor "top:2" may
    // follow, as frame 2 is no longer shown when their turn comes.
    EXPECT_THAT(log, ElementsAre("hasty:1", "top:3"));
}

TEST_F(Frames, AChildLastsByItsPlacementAndNeverByItsName)
{
    // "kept" is one placement over two frames. The twins are two placements that merely share a
    // name, so the second does not inherit that the first was hidden.
    Clip& top = show(R"(<g id="top" data-frames="3"><g data-on="1-2" data-name="kept"/>
        <g data-on="1" data-name="twin"/><g data-on="2" data-name="twin"/></g>)");
    top.child("kept").hide();
    top.child("twin").hide();
    top.gotoAndStop(2);
    EXPECT_FALSE(top.child("kept").isVisible());
    EXPECT_TRUE(top.child("twin").isVisible());
    // Frame 3 has no place for "kept", so it is removed there, and the return to frame 1 makes a
    // new one that was never hidden.
    top.gotoAndStop(3);
    top.gotoAndStop(1);
    EXPECT_TRUE(top.child("kept").isVisible()) << "made afresh";
}

TEST_F(Frames, ARemovedClipStopsButItsDelaysStillReachItAndItsOldParent)
{
    scripts["chain:2"] = [](Clip& clip) {
        clip.parent().parent().gotoAndStop(2); // Removes this very clip.
        // The delay is set when the clip has already left the stage. It must still fire a second
        // later, with the clip on frame 2 although it was playing, and parent() must still lead to
        // the oven.
        clip.delay(1s, [&clip] {
            EXPECT_FALSE(clip.isOnStage());
            EXPECT_EQ(clip.currentFrame(), 2);
            clip.parent().gotoAndStop(2);
        });
    };
    show(R"(<g id="top" data-frames="2"><g data-on="1" data-name="oven" data-class="noted" data-frames="2">
        <g data-name="chain" data-class="noted" data-frames="9" data-play=""/></g></g>)");
    takeLog();
    hands.wait(2s);
    // The oven's entry shows that the removed parent still changes frame and runs its script. The
    // jump of top leaves no entry because top is not of the class "noted".
    EXPECT_THAT(log, ElementsAre("chain:2", "oven:2"));
}

TEST_F(Frames, WhatTheArtworkLacksIsReportedByPathAndSkipped)
{
    Clip& top = show(R"(<g id="top"><g data-name="box"/></g>)");
    std::vector<std::string> faults;
    stage.onFault = [&](const std::string& fault) { faults.push_back(fault); };
    // A missing child can still be called upon. Only the first gap in the chain is reported:
    // neither the hinge nor frame 7 adds a fault.
    top.child("box").child("lid").child("hinge").gotoAndStop(7);
    top.child("box").gotoAndStop(2);
    // Unlike child, find reports nothing when the path leads nowhere, so the list must hold just
    // the two faults.
    EXPECT_EQ(top.find("box.lid"), nullptr);
    EXPECT_THAT(faults, ElementsAre(testing::HasSubstr("top.box has no child lid"),
                                    testing::HasSubstr("top.box has no frame 2")));
}

} // namespace
} // namespace pindle
