/*
 * Plays a room by weighted chance until another screen is shown, and checks the inventory bar
 * after every action and every pause. Hands and the stage are used to see what could be tapped,
 * while whatever is done goes out as a command line. One seeded generator makes all the choices,
 * so one draw more or less, or in another order, changes what a seed plays from there on.
 */
#include "driver/wander.h"

#include "puzzles/lock.h"
#include "shell/screens.h"

#include <QRandomGenerator>

#include <algorithm>

namespace pindle {
namespace {

/// Some twenty times what the longest level takes on average.
constexpr int mostSteps = 200'000;

bool isWithin(Clip& clip, const Clip& ancestor)
{
    // The lineage begins with the clip itself, so a clip counts as being within itself.
    return std::ranges::any_of(Lineage(clip), [&](const auto& link) { return link.get() == &ancestor; });
}

class Wanderer {
public:
    Wanderer(Playtest& playtest, unsigned seed, const Command& command)
        : playtest_(playtest), hands_(playtest.hands), room_(playtest.room()), command_(command), random_(seed)
    {
    }

    void run()
    {
        // The winning command leads away from the room, yet the checks after it still look at
        // room_, so it has to be kept alive.
        const Lineage keptAlive(room_);
        for (int step = 0; playtest_.screen() == screens::room; ++step) {
            if (step == mostSteps)
                throw PlayError("the room is not won after " + std::to_string(mostSteps) + " steps");
            act();
            checkBar(room_);
            pause();
            checkBar(room_);
        }
    }

private:
    bool chance(int percent) { return random_.bounded(100) < percent; }

    void act()
    {
        // One action in ten ignores the controls, which also tries places where there seems to be
        // nothing to tap.
        if (chance(10))
            return tapSomewhereIn(QRectF({}, stageSize));

        // Gathered anew for each action, because a command may hide or remove clips. The pointers
        // are not used after the first command.
        controls_.clear();
        gatherControls(room_);
        // Many controls are covered at any moment, and a few tries find one that is not.
        for (int tries = 0; tries < 8 && !controls_.empty(); ++tries) {
            Clip& control = *controls_[random_.bounded(quint32(controls_.size()))];
            const QPointF point = pointIn(control.boundsOnStage() & QRectF({}, stageSize));
            // The target may be the control or something inside it. If anything else would take
            // the tap, another control is drawn, perhaps the same one again.
            if (!isWithin(hands_.stage().pointer().targetAt(point), control))
                continue;
            // Random taps would seldom hit on a solution, so now and then it is entered whole.
            if (Lock* lock = control.ancestor<Lock>(); lock && chance(15))
                return enterSolution(*lock, hands_, command_);
            return command_(commandAt("tap", point));
        }
    }

    /// Often none, so that taps land inside the shortest delays.
    void pause()
    {
        if (chance(35))
            return;
        // Of all pauses, 35% are none, about 29% last up to 150 ms, 25% up to 1200 ms and 11% up
        // to 4000 ms. The 1 added below makes the shortest wait 1 ms and the longest exactly this.
        const int longest = chance(45) ? 150 : chance(70) ? 1200 : 4000;
        command_("wait " + std::to_string(1 + random_.bounded(longest)));
    }

    void gatherControls(Clip& clip)
    {
        // Nothing below a hidden clip can show, so the whole branch is left out.
        if (!clip.isVisible())
            return;
        const bool answers = !clip.handlers.of(On::press).empty() || !clip.handlers.of(On::click).empty();
        if (answers && clip.boundsOnStage().intersects(QRectF({}, stageSize)))
            controls_.push_back(&clip);
        for (const Clip::Content& content : clip.contents()) {
            if (content.clip)
                gatherControls(*content.clip);
        }
    }

    QPointF pointIn(const QRectF& rect)
    {
        // Drawn in a statement of its own, because the order in which a call's arguments are
        // worked out is not fixed, and x has to come before y for a seed to repeat. The point is
        // rounded here so that the place tested is the place that the command names.
        const qreal x = rect.left() + random_.bounded(rect.width());
        return QPointF(x, rect.top() + random_.bounded(rect.height())).toPoint();
    }

    /// But not on the shell's own buttons.
    void tapSomewhereIn(const QRectF& rect)
    {
        const QPointF point = pointIn(rect);
        if (isWithin(hands_.stage().pointer().targetAt(point), room_))
            command_(commandAt("tap", point));
    }

    Playtest& playtest_;
    Hands& hands_;
    Clip& room_;
    const Command& command_;
    QRandomGenerator random_;
    std::vector<Clip*> controls_;
};

} // namespace

void wander(Playtest& playtest, unsigned seed, const Command& command)
{
    if (playtest.screen() != screens::room)
        throw PlayError("no room is being shown");
    // The Wanderer keeps a reference to the command, which is enough because it is gone before
    // this returns.
    Wanderer(playtest, seed, command).run();
}

void checkBar(Clip& roomClip)
{
    Room& room = dynamic_cast<Room&>(roomClip);
    const InventoryBar& bar = room.bar();
    int held = 0;
    int lastSlot = 0;
    for (Item item{1}; item.number <= bar.itemCount(); ++item.number) {
        const auto require = [item](bool holds, const char* fault) {
            if (!holds)
                throw PlayError("item " + std::to_string(item.number) + ' ' + fault);
        };
        const Clip& icon = bar.icon(item);
        // Taken has to agree with held or used up, and the next check rules out both at once.
        // Together they leave three states: not taken, held, used up.
        require(room.isTaken(item) == (bar.holds(item) || bar.hasUsedUp(item)), "is lost, or was never taken");
        require(!(bar.holds(item) && bar.hasUsedUp(item)), "is back from being used up");
        require(icon.isVisible() == (bar.holds(item) && !bar.isAway(item)), "has its icon wrongly shown or hidden");
        if (bar.holds(item)) {
            require(icon.geometry.position() == bar.pos(bar.refid(item)).geometry.position(), "is not on its slot");
            lastSlot = std::max(lastSlot, bar.refid(item));
            ++held;
        }
    }
    // Slots count from 1, so items without gaps end at the slot that equals their number. Slots 1,
    // 2, 4 give 4 against 3 items, a gap; slots 1, 2, 2 give 2 against 3, a slot used twice.
    if (lastSlot != held)
        throw PlayError("the bar has a gap, or holds an item twice");
}

} // namespace pindle
