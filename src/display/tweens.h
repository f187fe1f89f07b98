// Eased changes of a clip's geometry over time.
#pragma once

#include "display/geometry.h"
#include "display/lineage.h"
#include "display/time.h"

#include <optional>
#include <vector>

namespace pindle {

/// The end values of a tween; what is left out is left alone.
struct TweenTo {
    std::optional<qreal> x{}, y{}, scaleX{}, scaleY{}, alpha{};
};

class Tweens {
public:
    explicit Tweens(const Duration& now) : now_(now) {}

    /// Cancels the clip's running tween, with its end callback. A tween of no duration ends at once.
    void start(Clip& clip, const TweenTo& to, Duration duration, Action onEnd);
    void cancel(const Clip& clip);

    /// Brings every tween to the present and runs the callbacks of those that have ended.
    void update();
    std::optional<Duration> nextEnd() const;
    bool isZooming() const;

private:
    struct Tween {
        Lineage lineage;
        Geometry from;
        TweenTo to;
        Duration start, end;
        Action onEnd;
    };

    const Duration& now_;
    std::vector<Tween> running_;
};

} // namespace pindle
