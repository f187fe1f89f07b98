/*
 * Plays the part of the player's hands and eyes. Clips are looked up by the end of their dotted
 * path, and a tap goes to a point where the pointer would really reach the clip, so hidden or
 * covered ones are refused. Pointer actions end in a wait of zero, which throws a fault that the
 * stage has reported. The fixtures and the driver's scripts rely on this to fail at the step that
 * caused the trouble.
 */
#include "driver/hands.h"

#include "artwork/painter.h"

#include <QLoggingCategory>

#include <algorithm>

namespace pindle {
namespace {

// A clip is out of sight as soon as one of its ancestors is, so the whole lineage is asked.
bool isShown(Clip& clip)
{
    return std::ranges::all_of(Lineage(clip), &Clip::isVisible);
}

/// Points spread over the unit square, from its middle outwards.
std::vector<QPointF> probes()
{
    // Gives 13 by 13 points, at most 6/13 from the middle, so none lies on the edge.
    constexpr int reach = 6;
    std::vector<QPointF> points;
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column)
            points.push_back(QPointF(column, row) / (2 * reach + 1));
    }
    // The middle is tried first. Points equally far out keep their order, so the same one is
    // chosen in each run.
    std::ranges::stable_sort(points, {}, [](QPointF point) { return QPointF::dotProduct(point, point); });
    return points;
}

} // namespace

Hands::Hands(Stage& stage) : stage_(stage), faults_(std::make_shared<std::vector<std::string>>())
{
    // The callback shares ownership of the list, so it stays valid even if the stage outlives
    // these hands.
    stage.onFault = [faults = faults_](const std::string& fault) { faults->push_back(fault); };
}

std::vector<Clip*> Hands::clipsAt(std::string_view path) const
{
    // The dot in front makes whole names match: "txt" finds "combobox.txt" but not a clip named
    // "mytxt".
    const std::string ending = '.' + std::string(path);
    std::vector<Clip*> found = treeOf(stage_.root());
    std::erase_if(found, [&](const Clip* clip) {
        return clip->name().empty() || !ending.ends_with(clip->name()) || !('.' + clip->path()).ends_with(ending);
    });
    return found;
}

Clip& Hands::clip(std::string_view path) const
{
    std::vector<Clip*> found = clipsAt(path);
    if (found.empty())
        throw PlayError("there is no clip " + std::string(path));
    // Narrows the choice only if some candidate qualifies, so a hidden clip can still be found
    // when nothing better has its name.
    const auto prefer = [&found](const auto& isBetter) {
        if (found.size() > 1 && std::ranges::any_of(found, isBetter))
            std::erase_if(found, std::not_fn(isBetter));
    };
    prefer([](Clip* clip) { return isShown(*clip); });
    prefer([this](Clip* clip) { return tapPoint(*clip).has_value(); });
    // Two equally good candidates are an error, since a silent choice could tap the wrong one. A
    // longer path tells them apart.
    if (found.size() > 1)
        throw PlayError(std::string(path) + " could be " + found[0]->path() + " or " + found[1]->path());
    return *found.front();
}

bool Hands::isShowing(std::string_view path) const
{
    return std::ranges::any_of(clipsAt(path), [](Clip* clip) { return isShown(*clip); });
}

std::optional<QPointF> Hands::tapPoint(const Clip& clip) const
{
    static const std::vector<QPointF> offsets = probes();
    // Only the part on the stage counts, so a clip half outside is probed in its visible half.
    const QRectF bounds = clip.boundsOnStage() & QRectF({}, stageSize);
    if (bounds.isEmpty() || !isShown(const_cast<Clip&>(clip)))
        return std::nullopt;
    for (const QPointF offset : offsets) {
        // In whole stage units, as a script writes it: a point a fraction away may already lie on a neighbour.
        const QPointF point =
            (bounds.center() + QPointF(offset.x() * bounds.width(), offset.y() * bounds.height())).toPoint();
        const Lineage takers(stage_.pointer().targetAt(point));
        // The topmost clip at the point may be a part of the wanted one, such as its label, so its
        // ancestors count as well.
        if (std::ranges::any_of(takers, [&](const auto& taker) { return taker.get() == &clip; }))
            return point;
    }
    return std::nullopt;
}

QPointF Hands::tapPoint(std::string_view path) const
{
    Clip& wanted = clip(path);
    if (const auto point = tapPoint(wanted))
        return *point;
    const QRectF bounds = wanted.boundsOnStage() & QRectF({}, stageSize);
    // Tested in this order because a hidden or off-screen clip has nothing meaningful covering it.
    const std::string reason = !isShown(wanted)   ? "hidden"
                               : bounds.isEmpty() ? "off screen"
                                                  : "covered by " + stage_.pointer().targetAt(bounds.center()).path();
    throw PlayError(wanted.path() + " is " + reason);
}

std::vector<Hands::Target> Hands::targets() const
{
    std::vector<Target> found;
    for (Clip* clip : treeOf(stage_.root())) {
        const auto answers = [clip](On event) { return !clip->handlers.of(event).empty(); };
        // Clips that answer none of the three events are passed over before the costlier search
        // for a point.
        if (!answers(On::press) && !answers(On::click) && !answers(On::over))
            continue;
        if (const auto point = tapPoint(*clip))
            found.push_back({clip, *point});
    }
    return found;
}

void Hands::tap(QPointF point)
{
    press(point);
    release();
}

void Hands::move(QPointF point)
{
    stage_.pointer().move(point);
    wait(0ms);
}

void Hands::press(QPointF point)
{
    // Runs before the pointer acts, so a listener still sees the stage as it was.
    if (beforePress)
        beforePress(point);
    stage_.pointer().press(point);
    wait(0ms);
}

void Hands::release()
{
    // Lets go wherever the last move left the pointer, so press, move and release make a drag.
    stage_.pointer().release(stage_.pointer().position());
    wait(0ms);
}

void Hands::wait(Duration duration)
{
    stage_.advance(duration);
    // Empties the list as it throws, so an old fault is not reported again by a later wait. Just
    // the first is told.
    if (!faults_->empty())
        throw PlayError(std::exchange(*faults_, {}).front());
}

QImage Hands::shot(QSize size) const
{
    Painter painter(size);
    painter.paint(stage_.root());
    return painter.image();
}

std::vector<Clip*> treeOf(Clip& clip)
{
    // The list is its own queue: children are added behind while the index moves on, so parents
    // come before their children. An iterator would not survive the growth.
    std::vector<Clip*> found{&clip};
    for (size_t index = 0; index < found.size(); ++index)
        std::ranges::copy(found[index]->children(), std::back_inserter(found));
    return found;
}

void prepareForNoWindow()
{
    // Must be set before the QGuiApplication is constructed, which is when Qt picks its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("default.warning=false\nqt.text.*=false");
}

} // namespace pindle
