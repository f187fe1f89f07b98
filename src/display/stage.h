// The stage: the root of the display tree, and the clock that moves everything on it.
#pragma once

#include "display/clip.h"
#include "display/library.h"
#include "display/pointer.h"

#include <QSize>

namespace pindle {

constexpr QSize stageSize{1280, 720};

/// Gives a uniform number in [0, 1).
using Random = std::function<double()>;

class Stage {
public:
    /// The artwork and the library must outlive the stage.
    Stage(SymbolSource& artwork, const Library& library, Random random);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Clip& root() const { return *root_; }
    Pointer& pointer() { return pointer_; }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    const Random& random() const { return random_; }

    /// A new clip of a class, with all its children. No script runs until it is given to Clip::addChild.
    std::shared_ptr<Clip> create(const std::string& className);
    std::shared_ptr<Clip> create(const std::shared_ptr<const Symbol>& symbol);

    Duration now() const { return now_; }
    /// Lets time pass, running frames, timers and tweens in their order. Advancing by zero runs the 0 ms delays.
    void advance(Duration elapsed);
    /// How long nothing will change by itself: zero during a tween, nothing if the stage is at rest for good.
    std::optional<Duration> idleTime() const;
    bool isZooming() const { return tweens_.isZooming(); }

    /// Told when the code asks for something that the artwork lacks. The step is skipped either way.
    std::function<void(const std::string&)> onFault;
    void reportFault(const std::string& fault) const;

private:
    friend class Clip;

    Clip& standIn();
    void keepForThisStep(std::shared_ptr<Clip> clip) { removed_.push_back(std::move(clip)); }
    std::vector<Clip*> animatedClips() const;
    Duration nextFrameTime() const;
    std::optional<Duration> nextEventTime() const;
    void runFrame();

    SymbolSource& artwork_;
    const Library& library_;
    Random random_;
    Duration now_{};
    std::shared_ptr<Clip> root_;
    std::vector<std::shared_ptr<Clip>> removed_;
    Timers timers_{now_};
    Tweens tweens_{now_};
    Pointer pointer_;
};

} // namespace pindle
