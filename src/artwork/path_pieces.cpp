#include "artwork/path_pieces.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace pindle {
namespace {

/// A piece is full at this many elements, or once its outlines laid side by side are this wide, or stacked this tall.
/// Below that, one more shape costs more than it saves. Tall outlines share many rows, as the rays of a sun do.
constexpr int elementsPerPiece = 48;
constexpr qreal widthPerPiece = 300;
constexpr qreal heightPerPiece = 40;

std::vector<QPainterPath> outlinesOf(const QPainterPath& path)
{
    std::vector<QPainterPath> outlines;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        if (element.isMoveTo())
            outlines.emplace_back(element);
        else if (element.isLineTo())
            outlines.back().lineTo(element);
        else if (element.isCurveTo())
            outlines.back().cubicTo(element, path.elementAt(index + 1), path.elementAt(index + 2));
    }
    return outlines;
}

/// For each outline, a number that it shares with all that it touches, directly or through others.
std::vector<size_t> clustersOf(const std::vector<QPainterPath>& outlines, bool keepsOverlaps)
{
    std::vector<size_t> clusters(outlines.size());
    std::iota(clusters.begin(), clusters.end(), 0);
    for (size_t index = 0; keepsOverlaps && index < outlines.size(); ++index) {
        for (size_t earlier = 0; earlier < index; ++earlier) {
            const size_t kept = clusters[earlier], merged = clusters[index];
            if (kept != merged && outlines[earlier].intersects(outlines[index]))
                std::ranges::replace(clusters, merged, kept);
        }
    }
    return clusters;
}

} // namespace

std::vector<QPainterPath> piecesOf(const QPainterPath& path, bool keepsOverlaps)
{
    if (path.elementCount() < elementsPerPiece && path.controlPointRect().width() < widthPerPiece)
        return {path};

    const std::vector<QPainterPath> outlines = outlinesOf(path);
    const std::vector<size_t> clusters = clustersOf(outlines, keepsOverlaps);
    std::map<size_t, QPainterPath> joined;
    for (size_t index = 0; index < outlines.size(); ++index)
        joined[clusters[index]].addPath(outlines[index]);

    std::vector<QPainterPath> pieces;
    qreal width = 0, height = 0;
    for (const auto& [number, cluster] : joined) {
        if (pieces.empty() || pieces.back().elementCount() >= elementsPerPiece || width >= widthPerPiece ||
            height >= heightPerPiece) {
            pieces.emplace_back().setFillRule(path.fillRule());
            width = height = 0;
        }
        pieces.back().addPath(cluster);
        width += cluster.controlPointRect().width();
        height += cluster.controlPointRect().height();
    }
    return pieces;
}

} // namespace pindle
