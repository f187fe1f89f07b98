/*
 * Turns a lock's solution into script lines such as "tap 310 204" and passes each to the command
 * it was given, so whoever supplies that command decides how the lines are run. enterSolution
 * offers the lock to each supported kind in turn, and the matching pick() reads the answer from
 * the lock itself. Just before a tap or grab the control's point is looked up anew, because the
 * commands before it may have changed the stage. A control out of reach, or a lock gone inert,
 * ends the attempt quietly, and what was entered up to then stays entered.
 */
#include "driver/lock_picker.h"

#include "puzzles/clock_hands_puzzle.h"
#include "puzzles/count_sequence_lock.h"
#include "puzzles/dial_lock.h"
#include "puzzles/keypad_lock.h"
#include "puzzles/maze_trace.h"
#include "puzzles/order_lock.h"
#include "puzzles/switch_lock.h"
#include "puzzles/tile_swap_puzzle.h"

#include <QLineF>

namespace pindle {
namespace {

/// Thrown to give up on a lock whose control is covered or off screen.
struct OutOfReach {};

class Picker {
public:
    Picker(Lock& lock, Hands& hands, const Command& command) : lock_(lock), hands_(hands), command_(command) {}

    template <class Kind> void pickIf()
    {
        // The cast both tests the kind and selects the overload of pick(); a lock of another kind
        // is passed over without a word.
        if (const auto* lock = dynamic_cast<const Kind*>(&lock_))
            pick(*lock);
    }

private:
    void pick(const DialLock& lock)
    {
        const DialLock::Row& row = lock.row();
        tap(row.prefix, 1); // Dials that stand right already need another turn.
        for (int dial = 1; dial <= std::ssize(row.targets); ++dial) {
            const Clip& clip = lock.child(row.prefix, dial);
            // The frame is read again after each tap. A dial gets at most as many taps as it has
            // frames, so one that never reaches its target cannot hold up the run. Dials count
            // from 1 but targets from 0, hence the minus one.
            for (int left = clip.totalFrames(); left > 0 && clip.currentFrame() != row.targets[size_t(dial - 1)];
                 --left)
                tap(row.prefix, dial);
        }
    }

    void pick(const KeypadLock& lock)
    {
        // Cleared first, so that the code does not follow digits left from an earlier try.
        tap("p", KeypadLock::clearKey);
        for (const QChar digit : lock.row().code)
            tap("p", digit.digitValue());
    }

    void pick(const OrderLock& lock)
    {
        tapAll(lock.row().prefix, {2, 2}); // One of these is wrong, whatever went before.
        for (int button = 1; button <= lock.row().count; ++button)
            tap(lock.row().prefix, button);
    }

    void pick(const CountSequenceLock& lock)
    {
        tapAll("s", {3, 2});
        tapAll("s", lock.rhythm().buttons());
    }

    void pick(const SwitchLock& lock)
    {
        tapAll("s", {1, 1});
        for (int number = 1; number <= std::ssize(lock.row().positions); ++number) {
            // Read after the two taps above, which may have moved the first switch. One tap has to
            // be enough to bring a wrong switch to its position, since none is tapped twice here.
            if (lock.child("s", number).currentFrame() != lock.row().positions[size_t(number - 1)])
                tap("s", number);
        }
        tapAll("s", {2, 1, 2});
        tapAll("s", lock.rhythm().buttons());
    }

    void pick(const TileSwapPuzzle& lock)
    {
        // If a tile was picked before, the first round goes astray and leaves one picked again; one odd tap ends that.
        for (int round = 0; round < 2; ++round) {
            for (int place = 1; place <= TileSwapPuzzle::tileCount; ++place) {
                // Sorts by swapping: tiles showing 3, 1, 2 become 1, 3, 2 for place 1 and then 1,
                // 2, 3 for place 2. Only later tiles are searched, so places already filled are
                // left alone.
                for (int tile = place + 1; tile <= TileSwapPuzzle::tileCount; ++tile) {
                    if (lock.child("s", tile).currentFrame() == place)
                        tapAll("s", {place, tile});
                }
            }
            tap("s", 1);
        }
    }

    void pick(const ClockHandsPuzzle& lock)
    {
        const QPointF centre = lock.toStage().map(QPointF());
        for (const auto& hand : ClockHandsPuzzle::hands) {
            const Clip& clip = lock.child(hand.name);
            grab(clip);
            // Leads the hand round the lock's origin at a radius of 150, in 6 degree steps, so 60
            // moves at most. The overlap is tested before each move, so a hand that stands right
            // is let go where it is.
            for (int angle = 0; angle < 360 && !clip.child("hit").overlaps(lock.child("hit1")); angle += 6)
                command_(commandAt("move", centre + QLineF::fromPolar(150, angle).p2()));
            command_("release");
        }
    }

    void pick(const MazeTrace& lock)
    {
        grab(lock.child("tiger"));
        // The press is held through all checkpoints, in order. Their centres are taken without
        // asking for a tap point, because only the clip being dragged has to be reachable.
        for (int checkpoint = 1; checkpoint <= MazeTrace::goal; ++checkpoint)
            command_(commandAt("move", lock.child("r", checkpoint).boundsOnStage().center()));
        command_("release");
    }

    QPointF reach(const Clip& control) const
    {
        const auto point = hands_.tapPoint(control);
        // An inert lock counts as out of reach, which also stops the tapping when the lock goes
        // inert halfway through a solution.
        if (!point || lock_.isInert())
            throw OutOfReach();
        return *point;
    }

    void tap(std::string_view prefix, int number) { command_(commandAt("tap", reach(lock_.child(prefix, number)))); }

    void tapAll(std::string_view prefix, const std::vector<int>& numbers)
    {
        for (const int number : numbers)
            tap(prefix, number);
    }

    void grab(const Clip& control)
    {
        // The move has to come first, since a press takes no point of its own and lands where the
        // pointer is.
        command_(commandAt("move", reach(control)));
        command_("press");
    }

    Lock& lock_;
    Hands& hands_;
    const Command& command_;
};

} // namespace

std::string commandAt(const std::string& verb, QPointF point)
{
    return verb + ' ' + std::to_string(qRound(point.x())) + ' ' + std::to_string(qRound(point.y()));
}

void enterSolution(Lock& lock, Hands& hands, const Command& command)
{
    // The commands may take the lock off the stage while the picker still refers to it; this holds
    // on to it until the end.
    const Lineage keptAlive(lock);
    Picker picker(lock, hands, command);
    try {
        picker.pickIf<DialLock>();
        picker.pickIf<KeypadLock>();
        picker.pickIf<OrderLock>();
        picker.pickIf<CountSequenceLock>();
        picker.pickIf<SwitchLock>();
        picker.pickIf<TileSwapPuzzle>();
        picker.pickIf<ClockHandsPuzzle>();
        picker.pickIf<MazeTrace>();
    } catch (const OutOfReach&) {
        // Another visit may find it in view.
    }
}

} // namespace pindle
