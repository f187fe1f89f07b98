// The pointer, mouse or finger: what it is over, and the events that it sends through the tree.
#pragma once

#include "display/events.h"
#include "display/lineage.h"

#include <QPointF>

#include <functional>
#include <optional>

namespace pindle {

/// All positions are on the stage.
class Pointer {
public:
    explicit Pointer(Clip& root) : root_(root) {}

    void move(QPointF position);
    /// Picks its target once, then sends out, over and press: a finger arrives with no move before it.
    void press(QPointF position);
    /// Sends no out, so what a finger has opened by coming over it stays open.
    void release(QPointF position);
    /// The system has taken the press away: it is released where it is, and makes no click.
    void cancel();

    QPointF position() const { return position_; }
    /// The deepest clip that would take a tap there; the root if there is none.
    Clip& targetAt(QPointF position) const;
    bool showsHandCursor() const;

    /// Keeps the clip's origin on the pointer, pressed or not, from now on. One clip follows at a time.
    void startDrag(Clip& clip);
    void stopDrag(const Clip& clip);
    /// Hands every move, wherever it is, and the next release to these, and then forgets them.
    void grab(Clip& owner, std::function<void(QPointF)> onMove, std::function<void(QPointF)> onRelease);

private:
    struct Grab {
        Lineage owner;
        std::function<void(QPointF)> onMove, onRelease;
    };

    Lineage arrive(QPointF position);
    void hover(const Lineage& target);
    void send(On event, const Lineage& target);
    void pullDragged();

    Clip& root_;
    QPointF position_;
    Lineage hovered_;
    std::weak_ptr<Clip> pressed_, dragged_;
    std::optional<Grab> grab_;
};

} // namespace pindle
