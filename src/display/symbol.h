// A symbol is the unchanging description of a clip, as the artwork gives it. Many clips may share one.
#pragma once

#include "display/drawing.h"
#include "display/motion.h"

#include <QColor>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pindle {

struct Symbol;

/// One thing that a symbol holds on some of its frames: a drawing or a child clip.
struct Placement {
    std::shared_ptr<const Drawing> drawing;
    std::shared_ptr<const Symbol> symbol;
    std::string name;
    std::vector<bool> frames; ///< Element 0 stands for frame 1.
    Motion motion;
    bool hidden = false; ///< A child that starts invisible.
    bool isArea = false; ///< A drawing that takes taps but is not painted.
    bool letsTapsThrough = false;
    /// In the dark around a masked clip it is seen as it is: a flame, a ghost, a moonlit window.
    bool givesLight = false;

    bool isOn(int frame) const { return frames[size_t(frame - 1)]; }
};

struct TextField {
    QRectF box;
    QString family;
    qreal size = 16;
    bool bold = false;
    bool italic = false;
    QColor colour;
    Qt::Alignment alignment = Qt::AlignLeft;
    QString initialText;
};

struct Symbol {
    std::string className;
    int frameCount = 1;
    std::map<std::string, int, std::less<>> labels;
    std::set<int> stops;
    bool plays = false;
    std::vector<Placement> placements; ///< Bottom to top.
    std::optional<QPainterPath> crop;
    std::optional<TextField> textField;
    /// Where a mask leaves such a clip uncovered, it is still seen, as eyes see a room in the dark: blurred, and every
    /// pixel in this colour at its own brightness. Invalid for a clip that is seen only through its mask.
    QColor night;
};

/// Where symbols come from.
class SymbolSource {
public:
    virtual ~SymbolSource() = default;
    /// Null if the artwork holds no symbol of that class.
    virtual std::shared_ptr<const Symbol> symbolOfClass(const std::string& className) = 0;
};

} // namespace pindle
