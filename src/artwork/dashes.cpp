#include "artwork/dashes.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pindle {
namespace {

/// Curves are flattened at this magnification, so that they stay round in a zoom view.
constexpr qreal fineness = 16;
/// A dot is a dash of no length, which a path would drop along with its round caps.
constexpr qreal shortestDash = 0.001;

/// `lengths` are those of a dash and a gap in turn; `offset` is how far into them the line starts.
void addDashes(QPainterPath& dashes, const QPolygonF& line, const QList<qreal>& lengths, qreal offset)
{
    qsizetype step = 0;
    qreal stepEnd = lengths[step] - offset; // From the start of the segment being walked.
    const auto nextStep = [&] {
        step = (step + 1) % lengths.size();
        stepEnd += lengths[step];
    };
    const auto isDash = [&] { return step % 2 == 0; };
    while (stepEnd <= 0)
        nextStep();
    if (isDash())
        dashes.moveTo(line.front());

    for (qsizetype index = 1; index < line.size(); ++index) {
        const QLineF segment(line[index - 1], line[index]);
        const qreal length = segment.length();
        while (stepEnd < length) {
            if (isDash())
                dashes.lineTo(segment.pointAt(stepEnd / length));
            else
                dashes.moveTo(segment.pointAt(stepEnd / length));
            nextStep();
        }
        if (isDash())
            dashes.lineTo(segment.p2());
        stepEnd -= length;
    }
}

} // namespace

QPainterPath dashesOf(const QPainterPath& path, const QPen& pen)
{
    QList<qreal> lengths = pen.dashPattern();
    if (lengths.isEmpty() || pen.widthF() <= 0)
        return path;
    for (qreal& length : lengths)
        length = std::max(length * pen.widthF(), shortestDash);
    const qreal period = std::accumulate(lengths.begin(), lengths.end(), 0.0);
    const qreal offset = pen.dashOffset() * pen.widthF();

    QPainterPath dashes;
    const QTransform magnify = QTransform::fromScale(fineness, fineness);
    for (const QPolygonF& line : path.toSubpathPolygons(magnify))
        addDashes(dashes, magnify.inverted().map(line), lengths, offset - period * std::floor(offset / period));
    return dashes;
}

} // namespace pindle
