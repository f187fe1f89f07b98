/*
 * Turns table rows into lists of frame scripts, which StagedFixture runs as its frames are
 * entered. The more special kinds only translate their row into such a list in their constructors.
 */
#include "room/props.h"

namespace pindle {

using namespace steps;

namespace {

// With first 2 and last 4, frames 2 and 3 each gain a delayed move to the next frame, and frame 4
// gains none. The row's own scripts stand first, so they run before the delay starts.
StagedFixture::Row scriptsOf(const TimedChain::Row& row)
{
    StagedFixture::Row scripts = row.scripts;
    for (int frame = row.first; frame < row.last; ++frame)
        scripts.push_back({frame, after(row.pause, showFrame(self, frame + 1))});
    return scripts;
}

} // namespace

Cue Prop::cue()
{
    Room* room = ancestor<Room>();
    if (!room)
        qFatal("%s stands outside any room", symbol().className.c_str());
    return {*room, *this};
}

void StagedFixture::entered(int frame)
{
    // This precedes the scripts, so that a play() on frame 1 can undo it.
    if (frame == 1)
        stop();
    for (const FrameScript& script : scripts_) {
        if (script.frame == frame)
            script.step(cue());
    }
}

PickupHolder::PickupHolder(const Row& row)
    : StagedFixture({{row.frame, {steps::stop(), offerAll(row.offers), row.then}}})
{
}

SceneLink::SceneLink(const Row& row)
    : StagedFixture({{2, {steps::stop(), onPress("link", row.link, goToScene(row.scene)), row.then}}})
{
}

OneShotAnimation::OneShotAnimation(const Row& row)
    : StagedFixture({{1, {row.playsAtOnce ? steps::play() : Step(), row.onFirst}},
                     {2, row.onSecond},
                     {row.last, {steps::stop(), row.onLast}}})
{
}

TimedChain::TimedChain(const Row& row) : StagedFixture(scriptsOf(row)) {}

Step steps::offerAll(const std::vector<Item>& items)
{
    return [items](const Cue& cue) {
        for (const Item item : items)
            cue.room.offer(cue.clip, item);
    };
}

} // namespace pindle
