// pindle-preview: checks an artwork file on disk and paints a symbol of it, with no behaviour attached.
#include "artwork/artwork.h"
#include "artwork/painter.h"
#include "artwork/svg_values.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <iostream>

using namespace pindle;

namespace {

// What a zoom factor of 1 shows; a factor of 2 shows half of it each way, 573.5 by 329.5.
constexpr QSizeF roomView(1147, 659);

// Ends the program with status 1. As it never returns, callers can go on as if the condition they
// tested were met.
[[noreturn]] void fail(const QString& reason)
{
    std::cerr << reason.toStdString() << '\n';
    std::exit(1);
}

/// The folder that holds common/, at or above the file.
QDir assetsAround(const QString& file)
{
    QDir folder = QFileInfo(file).absoluteDir();
    // Climbs one folder at a time; cdUp() fails at the root, which ends the search.
    while (!folder.exists("common/materials.svg")) {
        if (!folder.cdUp())
            fail(file + " is not among the assets");
    }
    return folder;
}

/// "1,5,s3", "1-40/8" or "all"
std::vector<int> framesToShow(const QString& list, const Symbol& symbol)
{
    std::vector<int> chosen;
    // "all" becomes the open range "1-". The ranges are taken one after another, so their order
    // and any repeats are kept: "5,1,5" shows frame 5 twice.
    for (const QString& range : (list == u"all" ? "1-" : list).split(',')) {
        const auto frames = readFrames(range.section('/', 0, 0), symbol);
        if (!frames)
            fail("no such frames: " + range);
        // Without a "/", or with something unreadable after it, the number is 0 and is raised to
        // 1, which also keeps the remainder below from dividing by zero.
        const int step = std::max(range.section('/', 1).toInt(), 1);
        for (int frame = 1, seen = 0; frame <= symbol.frameCount; ++frame) {
            // Counts only frames in the range, so the step starts at the first of them: "1-40/8"
            // gives 1, 9, 17, 25 and 33.
            if ((*frames)[size_t(frame - 1)] && seen++ % step == 0)
                chosen.push_back(frame);
        }
    }
    return chosen;
}

QRectF viewToShow(const QCommandLineParser& options, const QString& viewBox)
{
    // A zoom of exactly three numbers goes before the view option, and that before the file's own
    // viewBox. If the rectangle chosen cannot be read, the whole stage is shown.
    const auto zoom = readNumbers(options.value("zoom")).value_or(std::vector<qreal>());
    if (zoom.size() == 3) {
        QRectF view({}, roomView / zoom[2]);
        view.moveCenter({zoom[0], zoom[1]});
        return view;
    }
    return readRect(options.isSet("view") ? options.value("view") : viewBox).value_or(QRectF({}, stageSize));
}

void pose(Clip& clip, const QCommandLineParser& options)
{
    for (const QString& setting : options.values("set")) {
        Clip& child = clip.child(setting.section('=', 0, 0).toStdString());
        // Takes the same notation as the frames option, labels included, but only the first frame
        // counts.
        child.gotoAndStop(framesToShow(setting.section('=', 1), child.symbol()).front());
    }
    for (const QString& path : options.values("show"))
        clip.child(path.toStdString()).show();
    // Comes last, so a clip named under both show and hide ends up hidden.
    for (const QString& path : options.values("hide"))
        clip.child(path.toStdString()).hide();
}

QImage contactSheet(Clip& clip, const QCommandLineParser& options, QRectF view)
{
    const std::vector<int> frames = framesToShow(options.value("frames"), clip.symbol());
    const int count = int(frames.size());
    // As near a square as whole cells allow: 5 frames give 3 columns, and (5 + 3 - 1) / 3 gives 2
    // rows.
    const int columns = int(std::ceil(std::sqrt(count)));
    // A single frame is 1280 pixels wide, while several share 1800, so 3 columns are 600 each. The
    // height follows from the view's proportions.
    const int width = options.isSet("width") ? options.value("width").toInt() : count == 1 ? 1280 : 1800 / columns;
    const QSize size(width, int(width * view.height() / view.width()));

    QImage sheet(size.width() * columns, size.height() * ((count + columns - 1) / columns), QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter onSheet(&sheet);
    Painter painter(size, view);
    painter.showsAreas = options.isSet("areas");
    for (int index = 0; index < count; ++index) {
        clip.gotoAndStop(frames[size_t(index)]);
        // Done again for every frame and after the jump to it, since another frame may bring other
        // children or put them in other states.
        pose(clip, options);
        painter.paint(clip.stage().root());
        const QRect cell(QPoint(index % columns * size.width(), index / columns * size.height()), size);
        // The one painter serves all the frames, so its image is copied to the sheet before the
        // next is painted.
        onSheet.drawImage(cell, painter.image());
        if (count > 1) {
            onSheet.setPen(Qt::magenta);
            onSheet.drawRect(cell);
            onSheet.drawText(cell.adjusted(4, 2, 0, 0), QString::number(frames[size_t(index)]));
        }
    }
    return sheet;
}

/// A plain ground, on which both dark and light things show.
std::shared_ptr<Symbol> backdrop(QRectF view)
{
    QPainterPath outline;
    outline.addRect(view);
    auto symbol = std::make_shared<Symbol>();
    Placement& ground = symbol->placements.emplace_back();
    // Covers exactly the view, so no edge of it shows in the picture.
    ground.drawing = std::make_shared<Drawing>(Shape{.path = outline, .brush = QColor(0x4a3a36), .transform = {}});
    ground.frames = {true};
    return symbol;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application object is made, as that is when Qt chooses its
    // platform. The offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addPositionalArgument("FILE[#ID]", "What to paint.");
    options.addPositionalArgument("PNG", "Where to write it.");
    options.addOptions({{"frames", "Frames to show, such as 1,5,s3 or 1-40/8 or all.", "list", "1"},
                        {"view", "The rectangle to show.", "x,y,w,h"},
                        {"zoom", "A room's zoom view.", "x,y,factor"},
                        {"width", "Pixels across each frame.", "pixels"},
                        {"set", "Sends a child to a frame.", "path=frame"},
                        {"show", "Shows a child.", "path"},
                        {"hide", "Hides a child.", "path"},
                        {"areas", "Tints the tap areas."}});
    options.process(application);
    if (options.positionalArguments().size() != 2)
        options.showHelp(1);

    const QString wanted = options.positionalArguments().front();
    const QString file = QFileInfo(wanted.section('#', 0, 0)).absoluteFilePath();
    const QDir assets = assetsAround(file);
    // Symbols are looked up by their path from the assets folder, whatever folder the program was
    // started in; the part after '#' is put back on for the lookup.
    const QString path = assets.relativeFilePath(file);
    Artwork artwork(assets.path());
    const auto symbol = artwork.symbol(wanted.contains('#') ? path + '#' + wanted.section('#', 1) : path);
    if (!QFile::exists(file))
        fail("no such file: " + file);
    const QStringList problems = artwork.check({path}, [](const std::string&) { return true; });
    // Printed before the test for a missing symbol, so that the problems that may explain it are
    // seen first.
    for (const QString& problem : problems)
        std::cerr << problem.toStdString() << '\n';
    if (!symbol)
        fail("no such symbol: " + wanted);

    // With an empty library, faults about missing behaviour are to be expected and are kept quiet
    // below; others are printed. Chance is fixed at 0, so the same call paints the same picture.
    const Library noBehaviour;
    Stage stage(artwork, noBehaviour, [] { return 0.0; });
    stage.onFault = [](const std::string& fault) {
        if (!fault.starts_with("no behaviour"))
            std::cerr << fault << '\n';
    };
    const QRectF view = viewToShow(options, SvgFolder(assets.path()).document(path)->root.value(u"viewBox"));
    const auto clip = stage.create(symbol);
    // Added before the clip, so that it lies beneath it.
    stage.root().addChild(stage.create(backdrop(view)));
    stage.root().addChild(clip);
    if (!contactSheet(*clip, options, view).save(options.positionalArguments().back()))
        fail("cannot write " + options.positionalArguments().back());
    // The picture is written even if the check found problems; the exit status still tells of
    // them.
    return problems.isEmpty() ? 0 : 1;
}
