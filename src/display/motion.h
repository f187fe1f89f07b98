// Where a piece of artwork stands on each frame of its clip: fixed transforms and key frames.
#pragma once

#include <QEasingCurve>
#include <QTransform>

#include <vector>

namespace pindle {

struct Pose {
    QTransform transform;
    qreal alpha = 1;
};

/// The values reached on one frame. Angles are in degrees.
struct Key {
    int frame = 1;
    qreal x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, skewX = 0, skewY = 0, alpha = 1;
    QEasingCurve::Type ease = QEasingCurve::InOutSine; ///< How this key is approached.
    bool jumps = false;                                ///< The key before holds until this one.
};

/// A chain of poses, from the enclosing clip inwards. Keyed groups nest, so several links may move.
class Motion {
public:
    void append(const Pose& pose);
    /// The keys must be in rising order of frame.
    void append(std::vector<Key> keys, QPointF pivot);

    Pose at(int frame) const;
    bool moves() const { return !links_.empty(); }

private:
    struct Link {
        std::vector<Key> keys;
        QPointF pivot;
        Pose inner;
    };

    Pose outer_;
    std::vector<Link> links_;
};

} // namespace pindle
