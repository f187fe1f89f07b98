// Paints a clip tree, frame after frame, at the size at which it is shown.
#pragma once

#include "artwork/layer.h"
#include "display/stage.h"

#include <map>

namespace pindle {

/// The tree is flattened into a list and compared with the last one, so clips need not say that they have changed, and
/// only what has changed is painted.
class Painter {
public:
    /// Stretches `view`, a rectangle of the stage, over `size` pixels.
    explicit Painter(QSize size, QRectF view = QRectF({}, stageSize));

    /// Brings the image up to date and gives the pixels that changed. While `zooming`, a frame that changes nearly
    /// everything, or shows something through a mask, is painted at half the resolution. The three frames after a zoom
    /// make the image sharp again, a third of it each from the top.
    QRegion paint(const Clip& root, bool zooming = false);
    /// Whether the image still lacks something that the next paint will bring, though nothing changes.
    bool isBehind() const { return screen_.isStale(); }
    const QImage& image() const { return screen_.image(); }
    /// Told that the stage has come to rest: lets go of what only helps while things move, but for the picture of the
    /// room under an open panel.
    void rest()
    {
        screen_.dropStillPart();
        coarse_.reset();
    }

    /// For looking at artwork: tints the tap areas.
    bool showsAreas = false;

private:
    /// Which of a clip's contents are painted: in the dark around a masked clip, what gives light is set apart.
    enum class Seen { all, unlit, lights };

    /// What a clip hands down to all that it holds.
    struct Context {
        QTransform transform;
        qreal alpha = 1;
        std::optional<QPainterPath> crop{};
        QRect visible;
        Seen seen = Seen::all;
    };

    /// Things that are dear to make, kept for as long as each frame asks for them again.
    template <class Key, class Value> class Cache {
    public:
        template <class Make> Value get(const Key& key, const Make& make)
        {
            if (auto kept = lastFrame_.extract(key))
                thisFrame_.insert(std::move(kept));
            const auto found = thisFrame_.find(key);
            return found != thisFrame_.end() ? found->second : thisFrame_.emplace(key, make()).first->second;
        }
        void endFrame() { lastFrame_ = std::exchange(thisFrame_, {}); }

    private:
        std::map<Key, Value> lastFrame_, thisFrame_;
    };

    void addClip(std::vector<PaintItem>& items, const Clip& clip, Context context);
    void addContents(std::vector<PaintItem>& items, const Clip& clip, const Context& context);
    void addMasked(std::vector<PaintItem>& items, const Clip& clip, const Context& context);
    void addInTheDark(std::vector<PaintItem>& items, const Clip& clip, const Context& context);
    void addGlowing(std::vector<PaintItem>& items, const Clip& clip, const Context& context);
    void addArea(std::vector<PaintItem>& items, const Drawing& area, const Pose& pose, const Context& context);
    QSize coarseSize() const;
    static void addDrawing(std::vector<PaintItem>& items, std::shared_ptr<const Drawing> drawing, const Pose& pose,
                           const Context& context);

    QTransform toPixels_;
    Layer screen_;
    /// For zooms, made when one begins. Masked layers are coarse during a zoom as well, and what they repaint is kept
    /// for the coarse layer, which cannot see it in the items.
    std::optional<Layer> coarse_;
    bool zooming_ = false;
    int sharpPartsLeft_ = 0;
    QRegion coarseMaskedChanges_;
    Cache<std::pair<const TextField*, QString>, std::shared_ptr<const Drawing>> texts_;
    Cache<size_t, QImage> halos_;
    Cache<std::pair<const Clip*, bool>, std::shared_ptr<Layer>> maskedLayers_;
    /// What is seen of a masked clip outside its mask, at a low resolution, which blurs it as the dark does. Each is
    /// kept for as long as its clip lasts, as a torch comes back after every zoom, and a copy made anew costs a whole
    /// picture. A zoom has its own, so that the zoom's coarse picture sees a new item rather than missing its changes.
    struct DarkCopy {
        std::weak_ptr<const Clip> clip;
        std::shared_ptr<Layer> layer;
    };
    std::map<std::pair<const Clip*, bool>, DarkCopy> darkCopies_;
};

} // namespace pindle
