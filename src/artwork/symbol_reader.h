// Reads SVG elements into symbols, as docs/artwork-format.md describes.
#pragma once

#include "artwork/svg_shapes.h"
#include "display/symbol.h"

namespace pindle {

/// Whatever it finds wrong is reported to the folder and left out.
class SymbolReader {
public:
    explicit SymbolReader(SvgFolder& folder) : folder_(folder) {}

    /// The element as a clip of its own. A plain group gets frames enough for whichever clip it was drawn for.
    std::shared_ptr<const Symbol> read(const SvgElement& element);
    /// Every drawing made so far, oldest first.
    const std::vector<std::shared_ptr<const Drawing>>& drawings() const { return allDrawings_; }
    /// Makes the shapes of every drawing, and then lets go of all that it knows of the elements, so that the folder
    /// can forget its documents. What has been handed out stays as it is, but is no longer shared with what is read
    /// after.
    void forget();

private:
    /// An element, and after a `use` what it places, and so on. They count as one.
    using Chain = std::vector<const SvgElement*>;

    /// What the plain groups between a clip and an element have settled for it.
    struct Setting {
        Placement placement;
        SvgStyle style;
    };

    Chain chainOf(const SvgElement& element);
    int plainSize(const SvgElement& element);
    std::shared_ptr<const Symbol> readClip(const Chain& chain, const SvgStyle& style, bool isArea, int defaultFrames);
    void readTimeline(Symbol& symbol, const Chain& chain, int defaultFrames);
    void readCrop(Symbol& symbol, const Chain& chain);
    void readNight(Symbol& symbol, const Chain& chain);
    TextField readTextField(const SvgElement& element, const SvgStyle& style);
    void addContent(Symbol& symbol, const SvgElement& element, const Setting& setting);
    void addElement(Symbol& symbol, const SvgElement& element, Setting setting);
    void addDrawing(Symbol& symbol, std::vector<const SvgElement*> elements, const Setting& setting, bool isPlaced);
    void narrow(Setting& setting, const SvgElement& element, const Symbol& symbol);

    SvgFolder& folder_;
    QHash<const SvgElement*, int> plainSizes_;
    // What is placed many times is read once. The keys name an element and all that it inherits.
    QHash<QString, std::shared_ptr<const Symbol>> symbols_;
    QHash<QString, std::shared_ptr<const Drawing>> drawings_;
    std::vector<std::shared_ptr<const Drawing>> allDrawings_;
};

} // namespace pindle
