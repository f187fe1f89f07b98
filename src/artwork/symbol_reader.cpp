/*
 * Builds symbols with timelines and placements from SVG elements and their data- attributes. An
 * element is first followed through its uses as a chain, and readClip makes the symbol from that;
 * its children then become runs of plain drawing, nested clips, or content that is merged into the
 * symbol. Drawings and symbols are cached under keys made of element addresses and inherited
 * style, so equal uses share them. These keys and the stored pointers hold only while the folder
 * keeps its documents, so forget must be called before those go.
 */
#include "artwork/symbol_reader.h"

#include "artwork/svg_values.h"

#include <algorithm>

namespace pindle {
namespace {

// Below zero, so it cannot be taken for a size and fails the comparison with worthSharing.
constexpr int notPlain = -1;
/// A plain symbol of this many elements is one drawing, shared by all its uses, and is not copied into each.
constexpr int worthSharing = 40;
// The length of a symbol that is read directly from an element that is not a clip. Without labels
// or data-frames, nothing else sets it.
constexpr int framesOfPlainGroup = 200;
constexpr int mostFrames = 10000;

// Any of these makes an element a clip, and their values are part of the symbol's cache key. An
// attribute that changes what readClip builds must stand here, or two different clips would share
// one symbol. data-name is missing because it belongs to the placement.
constexpr QStringView symbolAttributes[] = {u"data-class", u"data-frames", u"data-labels", u"data-crop", u"data-mask",
                                            u"data-field", u"data-play",   u"data-stop",   u"data-night"};

/// The outermost element of a chain that has the attribute, or null.
const SvgElement* bearer(const std::vector<const SvgElement*>& chain, QStringView attribute)
{
    const auto found = std::ranges::find_if(chain, [&](const SvgElement* link) { return link->has(attribute); });
    return found == chain.end() ? nullptr : *found;
}

QString valueIn(const std::vector<const SvgElement*>& chain, QStringView attribute)
{
    const SvgElement* element = bearer(chain, attribute);
    return element ? element->value(attribute) : QString();
}

// A name alone is enough to make a clip, even without any of the symbol attributes.
bool isClip(const std::vector<const SvgElement*>& chain)
{
    return bearer(chain, u"data-name") ||
           std::ranges::any_of(symbolAttributes, [&](QStringView attribute) { return bearer(chain, attribute); });
}

// Must be called from the outermost element inwards, as later values replace earlier ones. The
// element is stored rather than the value, so that a paint can be looked up from the file in which
// it was written.
void inherit(SvgStyle& style, const SvgElement& element)
{
    for (const auto& [name, value] : element.attributes) {
        if (isInherited(name))
            style[name] = &element;
    }
}

QString keyOf(const SvgElement& element, const SvgStyle& style, bool isArea)
{
    // The file is part of the key because the same "url(#a)" can mean different gradients in two
    // files.
    QString key = QString::number(quintptr(&element), 36) + (isArea ? '!' : ' ');
    for (auto setting = style.begin(); setting != style.end(); ++setting)
        key += setting.key() + setting.value()->value(setting.key()) + setting.value()->document->path;
    return key;
}

bool shareAFrame(const Placement& one, const Placement& other)
{
    // The comparison holds if no frame is set in both, so its opposite means that they overlap:
    // {1,1,0} and {0,1,1} share frame 2.
    return !std::ranges::equal(one.frames, other.frames, [](bool a, bool b) { return !(a && b); });
}

} // namespace

// Transform and opacity along the chain are not applied, as they belong to a placement and there
// is none here.
std::shared_ptr<const Symbol> SymbolReader::read(const SvgElement& element)
{
    const Chain chain = chainOf(element);
    SvgStyle style;
    for (const SvgElement* link : chain)
        inherit(style, *link);
    return readClip(chain, style, false, isClip(chain) ? 1 : framesOfPlainGroup);
}

void SymbolReader::forget()
{
    // A drawing's function follows pointers into the documents, so the shapes are asked for while
    // the elements are still there.
    for (const auto& drawing : allDrawings_)
        drawing->shapes();
    allDrawings_.clear();
    drawings_.clear();
    symbols_.clear();
    plainSizes_.clear();
}

SymbolReader::Chain SymbolReader::chainOf(const SvgElement& element)
{
    Chain chain;
    // Runs from the outermost use to what it finally places. A circle has a null target and so
    // ends the chain, which leaves the use itself as the last link.
    for (const SvgElement* link = &element; link; link = link->tag == u"use" ? folder_.targetOf(*link) : nullptr)
        chain.push_back(link);
    return chain;
}

/// How many elements it draws, or `notPlain` if any of them needs a placement of its own.
int SymbolReader::plainSize(const SvgElement& element)
{
    if (std::ranges::any_of(element.attributes, [](const auto& each) { return each.first.startsWith(u"data-"); }))
        return notPlain;
    if (element.tag == u"use") {
        const SvgElement* target = folder_.targetOf(element);
        const int size = target ? plainSize(*target) : 0;
        // A use of 39 plain elements is copied into the drawing around it, while one of 40 gets a
        // placement of its own and so a drawing that can be shared. A target that is not plain
        // passes its -1 on.
        return size >= worthSharing ? notPlain : size;
    }
    if (!element.isGroup())
        return 1;
    if (!plainSizes_.contains(&element)) {
        int total = 0;
        for (const SvgElement& child : element.children) {
            const int size = child.isDrawn() ? plainSize(child) : 0;
            // One child that is not plain settles the whole group, whatever follows it.
            total = size == notPlain || total == notPlain ? notPlain : total + size;
        }
        plainSizes_.insert(&element, total);
    }
    return plainSizes_.value(&element);
}

// Reads the symbol for the last link of a chain, with attributes taken from the outermost link
// that has them, so a use overrides what it places. The style must already include the whole
// chain.
std::shared_ptr<const Symbol> SymbolReader::readClip(const Chain& chain, const SvgStyle& style, bool isArea,
                                                     int defaultFrames)
{
    const SvgElement& element = *chain.back();
    QString key = keyOf(element, style, isArea) + QString::number(defaultFrames);
    // The sign tells an attribute that is present but empty from one that is absent, which matters
    // for data-play, where presence is what counts.
    for (const QStringView attribute : symbolAttributes)
        key += (bearer(chain, attribute) ? '|' : '-') + valueIn(chain, attribute);
    if (auto known = symbols_.value(key))
        return known;

    auto symbol = std::make_shared<Symbol>();
    symbol->className = valueIn(chain, u"data-class").toStdString();
    // Comes before the content, which needs the frame count for its flags and the labels for its
    // frame ranges.
    readTimeline(*symbol, chain, defaultFrames);
    readCrop(*symbol, chain);
    readNight(*symbol, chain);
    if (element.has(u"data-field")) {
        symbol->textField = readTextField(element, style);
    } else {
        // The content starts afresh, visible on all frames and without motion, as the clip's own
        // placement carries those. Style and the area flag do pass inwards, because they decide
        // how the shapes are made.
        Setting setting{{}, style};
        setting.placement.frames.assign(size_t(symbol->frameCount), true);
        setting.placement.isArea = isArea;
        addContent(*symbol, element, setting);
    }
    symbols_.insert(key, symbol);
    return symbol;
}

void SymbolReader::readTimeline(Symbol& symbol, const Chain& chain, int defaultFrames)
{
    int frame = 0;
    // The position of a word is its frame and "-" leaves a frame unnamed: "idle - open" names
    // frames 1 and 3 and makes the timeline at least 3 long.
    for (const QString& label : valueIn(chain, u"data-labels").simplified().split(' ', Qt::SkipEmptyParts)) {
        ++frame;
        if (label != u"-" && !symbol.labels.emplace(label.toStdString(), frame).second)
            folder_.report(*bearer(chain, u"data-labels"), "the label " + label + " stands twice");
    }
    symbol.frameCount = std::max(frame, defaultFrames);
    if (const SvgElement* element = bearer(chain, u"data-frames")) {
        const int count = element->value(u"data-frames").toInt();
        // The count may lengthen the timeline but not cut off labels, so with three labels it must
        // lie between 3 and 10000. Otherwise the length found above stays.
        if (count < std::max(frame, 1) || count > mostFrames)
            folder_.report(*element, "data-frames is out of range");
        else
            symbol.frameCount = count;
    }

    symbol.plays = bearer(chain, u"data-play");
    // Needs the final frame count. An absent attribute reads as empty text, which gives no stops
    // and no failure, so the report below always has an element to name.
    const auto stops = readFrames(valueIn(chain, u"data-stop"), symbol);
    if (!stops)
        folder_.report(*bearer(chain, u"data-stop"), "data-stop names a frame out of range");
    for (int stop = 1; stops && stop <= symbol.frameCount; ++stop) {
        if ((*stops)[size_t(stop - 1)])
            symbol.stops.insert(stop);
    }
}

// A rectangle takes precedence over a mask, which is not looked at if both are given.
void SymbolReader::readCrop(Symbol& symbol, const Chain& chain)
{
    if (const SvgElement* element = bearer(chain, u"data-crop")) {
        if (const auto rect = readRect(element->value(u"data-crop")))
            symbol.crop.emplace().addRect(*rect);
        else
            folder_.report(*element, "data-crop is not a rectangle");
    } else if (const SvgElement* element = bearer(chain, u"data-mask")) {
        const SvgElement* outline = folder_.find(element->value(u"data-mask"), element->document->path);
        if (!outline)
            return folder_.report(*element, "missing reference " + element->value(u"data-mask"));
        // Set before the loop, so a mask without shapes gives an empty crop and not a missing one.
        symbol.crop.emplace();
        // The paths are in their own coordinates, so each is mapped before it joins the outline.
        for (const Shape& shape : shapesOf({.elements = {outline}, .style = {}, .isOutline = true}, folder_))
            *symbol.crop |= shape.transform.map(shape.path);
    }
}

void SymbolReader::readNight(Symbol& symbol, const Chain& chain)
{
    if (const SvgElement* element = bearer(chain, u"data-night")) {
        symbol.night = QColor(element->value(u"data-night"));
        if (!symbol.night.isValid())
            folder_.report(*element, "data-night is not a colour");
    }
}

TextField SymbolReader::readTextField(const SvgElement& element, const SvgStyle& style)
{
    // Looks in the collected style and not on the element, so that values set on a group or a use
    // around it count too.
    const auto styled = [&](const QString& name, const char* otherwise) {
        return style.contains(name) ? style[name]->value(name) : QString(otherwise);
    };
    const auto box = readRect(element.value(u"data-field"));
    // A gradient or "none" is no valid colour and is reported below.
    QColor colour(styled("fill", "black"));
    if (!box || !colour.isValid())
        folder_.report(element, "a text field needs a box and a plain colour");
    colour.setAlphaF(styled("fill-opacity", "1").toFloat());
    const QString anchor = styled("text-anchor", "start");
    const QString weight = styled("font-weight", "normal");
    return {.box = box.value_or(QRectF()),
            .family = styled("font-family", "Noto Sans"),
            .size = styled("font-size", "16").toDouble(),
            .bold = weight == u"bold" || weight.toInt() >= 600,
            .italic = styled("font-style", "normal") == u"italic",
            .colour = colour,
            .alignment = anchor == u"middle" ? Qt::AlignHCenter
                         : anchor == u"end"  ? Qt::AlignRight
                                             : Qt::AlignLeft,
            .initialText = element.text};
}

/// Adds what is inside an element whose own attributes are already in the setting.
void SymbolReader::addContent(Symbol& symbol, const SvgElement& element, const Setting& setting)
{
    // A single element's transform and opacity have gone into the placement by now, so the drawing
    // is told to leave them out.
    if (!element.isGroup())
        return addDrawing(symbol, {&element}, setting, true);

    // Plain children that follow one another become one drawing, and a child that is not plain
    // ends the run, which keeps the painting order. The children path, path, clip, path give a
    // drawing of two, the clip, and a drawing of one.
    std::vector<const SvgElement*> run;
    for (const SvgElement& child : element.children) {
        if (!child.isDrawn())
            continue;
        if (plainSize(child) != notPlain) {
            run.push_back(&child);
        } else {
            // The exchange leaves the run empty for the next children; addDrawing ignores an empty
            // run, as between two clips.
            addDrawing(symbol, std::exchange(run, {}), setting, false);
            addElement(symbol, child, setting);
        }
    }
    addDrawing(symbol, std::move(run), setting, false);
}

// The setting is passed by value, so what one child narrows does not reach its siblings.
void SymbolReader::addElement(Symbol& symbol, const SvgElement& element, Setting setting)
{
    const Chain chain = chainOf(element);
    // From the outermost link inwards, so the target's own transform acts inside that of the use.
    for (const SvgElement* link : chain)
        narrow(setting, *link, symbol);
    if (!isClip(chain)) {
        if (bearer(chain, u"data-hidden"))
            folder_.report(element, "only a clip can be hidden");
        // What is not a clip gets no symbol: its content joins the surrounding one, with the
        // narrowed setting.
        return addContent(symbol, *chain.back(), setting);
    }

    Placement& placement = setting.placement;
    // A nested clip without labels or data-frames has one frame.
    placement.symbol = readClip(chain, setting.style, placement.isArea, 1);
    placement.name = valueIn(chain, u"data-name").toStdString();
    placement.hidden = bearer(chain, u"data-hidden");
    // Clips may have the same name if they are never there together, as on frames 1-5 and 6-9. The
    // new one is compared before it is added, or it would clash with itself.
    for (const Placement& other : symbol.placements) {
        if (!placement.name.empty() && other.name == placement.name && shareAFrame(placement, other))
            folder_.report(element, "two clips named " + QString::fromStdString(placement.name) + " share a frame");
    }
    symbol.placements.push_back(std::move(placement));
}

void SymbolReader::addDrawing(Symbol& symbol, std::vector<const SvgElement*> elements, const Setting& setting,
                              bool isPlaced)
{
    if (elements.empty())
        return;
    const bool isArea = setting.placement.isArea;
    // The first element is enough to name a run, since a run always ends at the same sibling. The
    // last sign tells an element drawn alone, with its transform left out, from a run that begins
    // with the same element.
    auto& drawing = drawings_[keyOf(*elements.front(), setting.style, isArea) + (isPlaced ? '.' : '+')];
    if (!drawing) {
        // The function owns its copy of the run but refers to the folder, which must therefore
        // live until the shapes have been made.
        drawing = std::make_shared<Drawing>([run = SvgRun{std::move(elements), setting.style, isPlaced, isArea},
                                             &folder = folder_] { return shapesOf(run, folder); });
        allDrawings_.push_back(drawing);
    }
    symbol.placements.emplace_back(setting.placement).drawing = drawing;
}

void SymbolReader::narrow(Setting& setting, const SvgElement& element, const Symbol& symbol)
{
    Placement& placement = setting.placement;
    inherit(setting.style, element);
    // These flags can be switched on further in, but not off again.
    placement.isArea |= element.has(u"data-area");
    placement.letsTapsThrough |= element.has(u"data-through");
    placement.givesLight |= element.has(u"data-light");

    // Frames are those of the surrounding symbol, and each link can only take some away: "1-5" on
    // a use and "4-9" on its target leave 4 and 5. Both lists have one flag for each frame of that
    // symbol.
    if (element.has(u"data-on")) {
        if (const auto frames = readFrames(element.value(u"data-on"), symbol))
            std::transform(frames->begin(), frames->end(), placement.frames.begin(), placement.frames.begin(),
                           std::logical_and());
        else
            folder_.report(element, QString("data-on names a frame out of range (1-%1)").arg(symbol.frameCount));
    }

    // A malformed transform counts as none. The x and y of a use act inside its transform, so
    // scale(2) with x = 5 puts the target's origin at 10.
    Pose pose{readTransform(element.value(u"transform")).value_or(QTransform())};
    if (element.tag == u"use")
        pose.transform.translate(element.value(u"x").toDouble(), element.value(u"y").toDouble());
    if (element.has(u"opacity"))
        pose.alpha = element.value(u"opacity").toDouble();
    placement.motion.append(pose);

    if (element.has(u"data-keys")) {
        auto keys = readKeys(element.value(u"data-keys"), symbol);
        // Without a pivot the keys turn about the origin; one that is given must be exactly two
        // numbers.
        const auto pivot = readNumbers(element.has(u"data-pivot") ? element.value(u"data-pivot") : "0 0");
        if (keys && pivot && pivot->size() == 2)
            placement.motion.append(std::move(*keys), {pivot->front(), pivot->back()});
        else
            folder_.report(element, QString("malformed keys, or a frame out of range (1-%1)").arg(symbol.frameCount));
    }
}

} // namespace pindle
