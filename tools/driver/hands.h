// A player's hands and eyes on a stage: finds clips by name, taps them for real, waits and looks.
#pragma once

#include "display/stage.h"

#include <QImage>

#include <stdexcept>

namespace pindle {

struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Every step runs the 0 ms delays after it, and throws PlayError if it cannot be done or the artwork proves faulty.
/// A path is the last names of a clip's path, as many as it takes to tell it from the others: "draw1.hit".
class Hands {
public:
    struct Target {
        Clip* clip;
        QPointF point; ///< Where it really takes a tap.
    };

    explicit Hands(Stage& stage);

    /// Where several clips have the path, it means the only one that can be tapped, or else the only one showing.
    Clip& clip(std::string_view path) const;
    std::vector<Clip*> clipsAt(std::string_view path) const;
    /// On the stage, and neither it nor an ancestor hidden. It may still be covered or off screen.
    bool isShowing(std::string_view path) const;
    /// As near its middle as may be, in whole stage units; nothing if it is hidden, covered or off screen.
    std::optional<QPointF> tapPoint(const Clip& clip) const;
    QPointF tapPoint(std::string_view path) const;
    /// Every clip that answers a tap now.
    std::vector<Target> targets() const;

    void tap(std::string_view path) { tap(tapPoint(path)); }
    void tap(QPointF point);
    void move(QPointF point);
    void press() { press(stage_.pointer().position()); }
    void press(QPointF point);
    void release();
    void wait(Duration duration);

    QImage shot(QSize size = stageSize) const;
    Stage& stage() const { return stage_; }

    /// Told of every press just before it is made, so that it can be copied to a real window.
    std::function<void(QPointF)> beforePress;

private:
    Stage& stage_;
    std::shared_ptr<std::vector<std::string>> faults_;
};

/// The clip and all below it, parents first.
std::vector<Clip*> treeOf(Clip& clip);

/// Qt needs an application object for its fonts. Call this before making one that opens no window.
void prepareForNoWindow();

} // namespace pindle
