// A clip: one node of the display tree, with frames, named children and pointer handlers.
#pragma once

#include "display/events.h"
#include "display/geometry.h"
#include "display/symbol.h"
#include "display/timers.h"
#include "display/tweens.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pindle {

class Stage;

/// A halo around everything that a clip shows.
struct Glow {
    QColor colour = Qt::white;
    qreal blur = 0;
    qreal strength = 1;
    int quality = 1; ///< How often the blur is applied.

    bool operator==(const Glow&) const = default;
};

/// Behaviour is added by deriving from Clip and binding the class in the Library. The stage makes every clip.
///
/// A reference to a clip is good until the event, frame or timer being handled is over, even if the clip is removed
/// meanwhile. A handler, delay or tween callback may capture the clip that it was given to and that clip's ancestors.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    Clip() = default;
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    virtual ~Clip() = default;

    // The tree (clip_tree.cpp)

    Stage& stage() const { return *stage_; }
    const Symbol& symbol() const { return *symbol_; }
    const std::string& name() const { return name_; }
    /// The names from the root down to this clip, joined by dots.
    std::string path() const;

    /// The descendant at a path such as "table.draw1.hit". If the artwork lacks it, that is reported as a fault and a
    /// blank stand-in is returned, on which every step does nothing.
    Clip& child(std::string_view path) const;
    /// A member of a numbered family: child("pos", 3) is "pos3".
    Clip& child(std::string_view prefix, int number) const;
    /// For a descendant that may rightly be absent.
    Clip* find(std::string_view path) const;
    std::vector<Clip*> children() const;

    /// The clip that holds this one, or held it last.
    Clip& parent() const;
    Clip* findParent() const { return parent_.lock().get(); }
    /// The nearest ancestor of a type, or null.
    template <class Type> Type* ancestor() const
    {
        for (Clip* clip = findParent(); clip; clip = clip->findParent()) {
            if (auto* found = dynamic_cast<Type*>(clip))
                return found;
        }
        return nullptr;
    }
    bool isOnStage() const;

    /// Puts a clip from Stage::create on top of all else in this one, and only then runs its first scripts.
    void addChild(const std::shared_ptr<Clip>& clip, std::string name = {});
    void removeChild(Clip& clip);

    // Frames (clip_frames.cpp)

    int currentFrame() const { return frame_; }
    int totalFrames() const { return symbol_->frameCount; }
    /// The label of the frame shown; empty if it has none.
    std::string currentLabel() const;
    bool isPlaying() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    /// Jumps are synchronous. A jump to the frame already shown changes only whether the clip plays.
    void gotoAndStop(int frame) { jump(frame, false); }
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame) { jump(frame, true); }
    /// Both stay on the last frame.
    void nextFrame() { gotoAndStop(std::min(frame_ + 1, totalFrames())); }
    void playOn() { gotoAndPlay(std::min(frame_ + 1, totalFrames())); }
    /// Runs on every display frame while the clip is on the stage, until it is replaced by nullptr.
    void onEveryFrame(Action action) { everyFrame_ = std::move(action); }

    // Time (clip.cpp)

    /// Fires even if the clip has been removed by then, but not if it has been retired.
    TimerId delay(Duration duration, Action action);
    void tween(const TweenTo& to, Duration duration, Action onEnd = {});
    /// Swells to a multiple of its size and shrinks back, resting at both ends, for as long as it is on the stage.
    void pulse(qreal factor, Duration swell, Duration rest);
    /// Ends the life of this clip and all in it: their pending and future delays and tweens never run.
    void retire() { retired_ = true; }
    bool isRetired() const { return retired_; }

    // Looks (clip.cpp)

    Geometry geometry;
    std::optional<Glow> glow;

    void moveTo(QPointF position);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }

    /// This clip is then seen only where, and as strongly as, the mask covers it. The mask itself is not seen and takes
    /// no taps. Null removes it.
    void setMask(Clip* mask);
    Clip* mask() const { return mask_.lock().get(); }
    bool isMask() const { return isMask_; }

    /// For a clip that is a text field.
    const QString& text() const { return text_; }
    void setText(const QString& text) { text_ = text; }

    /// Line drawing, above the clip's artwork and in its coordinates.
    void startLine(QPointF from, const QPen& pen);
    void lineTo(QPointF point);
    void clearLine() { line_.reset(); }
    const std::shared_ptr<const Drawing>& line() const { return line_; }

    /// What is on the frame shown, bottom to top: each is either a drawing at a pose or a child.
    struct Content {
        const Placement* placement = nullptr; ///< Null for a child from addChild.
        Pose pose{};
        std::shared_ptr<Clip> clip{};
    };
    const std::vector<Content>& contents() const { return contents_; }

    // Coordinates (clip.cpp)

    QTransform toStage() const;
    QPointF toLocal(QPointF stagePoint) const { return toStage().inverted().map(stagePoint); }
    /// The upright rectangle around all that it holds, visible or not.
    QRectF boundsOnStage() const { return boundsUnder(toStage()); }
    bool overlaps(const Clip& other) const { return boundsOnStage().intersects(other.boundsOnStage()); }

    // The pointer

    Handlers handlers;
    bool showsHandCursor = false;
    /// Neither this clip nor anything in it takes taps.
    bool letsTapsThrough = false;
    /// Taps on its children count as its own, so a press and a release on two of them make a click.
    bool takesChildrenTaps = false;

    void on(On event, std::string key, Handler handler) { handlers.attach(event, std::move(key), std::move(handler)); }
    /// Makes the clip a control: the handler, and the hand cursor.
    void arm(On event, std::string key, Handler handler);
    void disarm(On event, std::string_view key);

protected:
    /// Runs once, before the script of frame 1. The children exist and have run their first scripts.
    virtual void created() {}
    /// The script of a frame.
    virtual void entered(int /*frame*/) {}

private:
    friend class Stage;

    void placeContents();
    void start();
    void startChildren();
    void jump(int frame, bool play);
    void enter(int frame);
    void runScript();
    void pulseBetween(QPointF scale, QPointF otherScale, Duration swell, Duration rest);
    void reportMissing(const std::string& what) const;
    QRectF boundsUnder(const QTransform& transform) const;

    Stage* stage_ = nullptr;
    std::shared_ptr<const Symbol> symbol_;
    std::string name_;
    std::weak_ptr<Clip> parent_;
    std::vector<Content> contents_;
    bool attached_ = false;
    bool started_ = false;
    bool retired_ = false;
    bool isStandIn_ = false;

    int frame_ = 1;
    bool playing_ = false;
    unsigned entries_ = 0; ///< Counts the frames entered, to tell when a script has moved the clip on.
    Action everyFrame_;

    bool visible_ = true;
    std::weak_ptr<Clip> mask_;
    bool isMask_ = false;
    QString text_;
    std::shared_ptr<const Drawing> line_;
};

/// The number at the end of a name ("object12" gives 12), or 0 if there is none.
int numberIn(std::string_view name);

} // namespace pindle
