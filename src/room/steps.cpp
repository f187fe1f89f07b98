/*
 * Builds the vocabulary of steps and conditions. Calling one of these functions changes nothing in
 * the room; it returns a closure that acts when it is run with a cue, so clips and flags are
 * looked up at that moment. Larger steps are put together from smaller ones through when(), on()
 * and wire().
 */
#include "room/steps.h"

namespace pindle::steps {
namespace {

// The path is resolved when the wiring runs, not at the tap. The step later gets the cue of the
// wiring, so its paths start from that clip and not from the one tapped.
Step wire(On event, const std::string& handler, const Path& path, const Step& step)
{
    return [=](const Cue& cue) { cue.at(path).arm(event, handler, [cue, step] { step(cue); }); };
}

} // namespace

Condition taken(Item item)
{
    return Condition([=](const Cue& cue) { return cue.room.isTaken(item); });
}

Condition usedUp(Item item)
{
    return Condition([=](const Cue& cue) { return cue.room.bar().hasUsedUp(item); });
}

Condition looks(Item item, int frame)
{
    return Condition([=](const Cue& cue) { return cue.room.look(item).currentFrame() == frame; });
}

Condition showsFrame(const Path& path, int frame)
{
    // find() comes first, so an absent clip makes the condition false.
    return Condition([=](const Cue& cue) { return cue.find(path) && cue.at(path).currentFrame() == frame; });
}

Step when(const Condition& condition, const Step& step)
{
    return [=](const Cue& cue) {
        if (condition(cue))
            step(cue);
    };
}

// The flag is set before the step runs, so a step that leads back here does not run twice.
Step once(Flag flag, const Step& step)
{
    return when(!flag, {set(flag), step});
}

// Conditions inside the step wait too: after(d, when(c, s)) tests c once the delay is over, while
// when(c, after(d, s)) tests it before.
Step after(Duration delay, const Step& step)
{
    return [=](const Cue& cue) { cue.clip.delay(delay, [cue, step] { step(cue); }); };
}

// Inside the step, relative paths start from the clip found here and no longer from the outer
// cue's clip.
Step on(const Path& path, const Step& step)
{
    return [=](const Cue& cue) { step({cue.room, cue.at(path)}); };
}

Step onIfPresent(const Path& path, const Step& step)
{
    return when(Condition([=](const Cue& cue) { return cue.find(path) != nullptr; }), on(path, step));
}

Step set(Flag flag)
{
    return [=](const Cue& cue) { cue.room.set(flag); };
}

Step clear(Flag flag)
{
    return [=](const Cue& cue) { cue.room.clear(flag); };
}

Step showFrame(const Path& path, int frame)
{
    return [=](const Cue& cue) { cue.at(path).gotoAndStop(frame); };
}

Step nextFrame(const Path& path)
{
    return [=](const Cue& cue) { cue.at(path).nextFrame(); };
}

Step playFrom(const Path& path, int frame)
{
    return [=](const Cue& cue) { cue.at(path).gotoAndPlay(frame); };
}

Step playOn(const Path& path)
{
    return [=](const Cue& cue) { cue.at(path).playOn(); };
}

Step play()
{
    return [](const Cue& cue) { cue.clip.play(); };
}

Step stop()
{
    return [](const Cue& cue) { cue.clip.stop(); };
}

Step hide(const Path& path)
{
    return [=](const Cue& cue) { cue.at(path).hide(); };
}

Step reveal(const Path& path)
{
    return [=](const Cue& cue) { cue.at(path).show(); };
}

Step letTapsThrough(const Path& path, bool through)
{
    return [=](const Cue& cue) { cue.at(path).letsTapsThrough = through; };
}

Step restore(const Condition& condition, const Path& path, int frame)
{
    return when(condition, showFrame(path, frame));
}

Step hideOnceTaken(Item item, const Path& path)
{
    return when(taken(item), hide(path));
}

Step onPress(const std::string& handler, const Path& path, const Step& step)
{
    return wire(On::press, handler, path, step);
}

Step onClick(const std::string& handler, const Path& path, const Step& step)
{
    return wire(On::click, handler, path, step);
}

// The handler may have been armed by onPress() or onClick(), so it is removed from both events.
Step unwire(const std::string& handler, const Path& path)
{
    return [=](const Cue& cue) {
        cue.at(path).disarm(On::press, handler);
        cue.at(path).disarm(On::click, handler);
    };
}

Step offer(Item item, const Path& holder)
{
    return [=](const Cue& cue) { cue.room.offer(cue.at(holder), item); };
}

Step useUp(Item item)
{
    return [=](const Cue& cue) { cue.room.useUp(item); };
}

// The room decides which clip carries the look; by default it is the item's icon in the bar, but a
// room may override that.
Step setLook(Item item, int frame)
{
    return [=](const Cue& cue) { cue.room.look(item).gotoAndStop(frame); };
}

Step goToScene(const std::string& label)
{
    return [=](const Cue& cue) { cue.room.goToScene(label); };
}

Step interstitial()
{
    return [](const Cue& cue) { cue.room.interAdFun(); };
}

Step win()
{
    return [](const Cue& cue) { cue.room.win(); };
}

} // namespace pindle::steps
