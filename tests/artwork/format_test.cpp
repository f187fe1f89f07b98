// What the attributes of the artwork's format mean.
#include "artwork/text_layout.h"
#include "support/small_stage.h"

#include <gtest/gtest.h>

namespace pindle {
namespace {

class Format : public testing::Test, public SmallStage {};

// The group "view" has no data-name, so it becomes no clip of its own: the box inside it is found
// directly as a child of top.
TEST_F(Format, APlainGroupInAnotherFileHandsItsClipsFramesAndPlaceToTheClipAroundIt)
{
    write("scenes.svg", R"|(<defs><g id="box" data-frames="2" transform="scale(2)"><rect width="10" height="10"/></g>
        <g id="view" transform="translate(100)"><use data-name="box" href="#box" y="40"/></g></defs>)|");
    // Four labels give top four frames. The use stands on b alone and from d to the end, that is
    // on frames 2 and 4, and the box must be present on just those.
    Clip& top = show(R"(<g id="top" data-labels="a b c d"><use data-on="b d-" href="scenes.svg#view" x="5"/></g>)");
    std::string present;
    for (int frame = 1; frame <= top.totalFrames(); ++frame) {
        top.gotoAndStop(frame);
        present += top.find("box") ? top.currentLabel() : "";
    }
    EXPECT_EQ(present, "bd");
    EXPECT_EQ(top.child("box").totalFrames(), 2);
    // The use adds 5 to the 100 of the view, and the box's own y of 40 is added unscaled. The
    // scale of 2 belongs to the box itself and only turns its 10 by 10 rectangle into 20 by 20.
    EXPECT_EQ(top.child("box").geometry.position(), QPointF(105, 40));
    EXPECT_EQ(top.child("box").boundsOnStage(), QRectF(105, 40, 20, 20));
}

TEST_F(Format, KeysEaseHoldJumpAndNestAboutTheirPivots)
{
    Clip& top = show(R"|(<g id="top" data-frames="30">
        <g data-keys="2: x=10; 12: x=110 ease=linear; 16:; 20: x=0 ease=jump">
          <g data-pivot="0 50" data-keys="22: rotate=0; 30: rotate=90 alpha=.5"><g data-name="dot"/></g></g></g>)|");
    // Frame 1 lies before the first key and takes its value. Frame 4 is two tenths of the way from
    // 2 to 12: 10 + 100 * 0.2 = 30. The empty key at 16 holds 110, and the jump keeps it until 20.
    // By frame 30 a quarter turn about (0, 50) has carried the dot from (0, 0) to (50, 50).
    const std::pair<int, QPointF> cases[] = {{1, {10, 0}},   {4, {30, 0}}, {14, {110, 0}},
                                             {19, {110, 0}}, {20, {0, 0}}, {30, {50, 50}}};
    for (const auto& [frame, position] : cases) {
        top.gotoAndStop(frame);
        EXPECT_EQ(top.child("dot").geometry.position().toPoint(), position.toPoint()) << "on frame " << frame;
    }
    // The loop has left top on frame 30, where the unnamed group has reached an alpha of .5. The
    // dot inside must have taken that over.
    EXPECT_EQ(top.child("dot").geometry.alpha, 0.5);
}

TEST_F(Format, AGradientIsLookedForFromTheFileThatNamesItOutwards)
{
    // A gradient with one stop is a flat colour, so one pixel tells which of the gradients was
    // found.
    const QString gradient = R"(<linearGradient id="%1"><stop stop-color="%2"/></linearGradient>)";
    write("materials.svg", gradient.arg("wood", "#0f0") + gradient.arg("brass", "#00f"));
    write("thing.svg", gradient.arg("wood", "#f00") + R"|(<g id="thing"><rect width="10" height="10" fill="url(#wood)"/>
        <rect x="10" width="10" height="10"/></g>)|");
    // Both files say "wood". The first rectangle names it in thing.svg and gets the red one there.
    // The second inherits the fill from this use, so the search starts in this file and ends at
    // the green one in materials.svg.
    show(R"|(<g id="top"><use href="thing.svg#thing" fill="url(#wood)"/>
        <rect x="20" width="10" height="10" fill="url(#brass)"/></g>)|");
    const QImage image = hands.shot();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(15, 5), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(25, 5), QColor(Qt::blue));
}

TEST_F(Format, ALargePathIsPaintedInPiecesThatKeepItsHolesAndCoverNothingTwice)
{
    // The 50 by 50 square lies inside the second block, and under the even-odd rule it is a hole
    // there.
    show(R"(<g id="top" fill="#fff" fill-opacity=".5" fill-rule="evenodd">
        <path d="M0 0h400v100H0zM500 0h400v100H500zM0 200h900v50H0zM550 20h50v50h-50z"/></g>)");
    const QImage image = hands.shot();
    EXPECT_EQ(image.pixelColor(575, 45), QColor(Qt::black));
    // White at half opacity over black gives about 128. Where two pieces overlapped, the second
    // coat would raise it to about 191.
    for (const QPoint point : {QPoint(10, 10), QPoint(510, 10), QPoint(10, 210)})
        EXPECT_NEAR(qRed(image.pixel(point)), 128, 1);
}

TEST(TextLayout, WrapsAndShrinksToStayInsideItsBox)
{
    const TextField field{.box = {10, 20, 200, 60}, .family = "Noto Sans", .size = 40, .alignment = Qt::AlignHCenter};
    EXPECT_EQ(layOutText(field, "yes").size, 40);
    // The texts need different ways out: one can wrap at spaces, one is a single long word, one
    // has no spaces to break at, and the 300 digits are too many for the box.
    for (const QString& text : {QString("a good many words that need two lines"), QString("Unterbrechungsfrei"),
                                QString("すべてのレベルをクリアしました"), QString(300, '8')}) {
        const TextLayout layout = layOutText(field, text);
        EXPECT_LT(layout.size, 40);
        // Only the row of digits is 300 long, so it alone must be reported as not fitting. Even
        // then its ink has to stay within the box, give or take one pixel.
        EXPECT_EQ(layout.fits, text.size() < 300);
        EXPECT_TRUE(field.box.adjusted(-1, -1, 1, 1).contains(layout.outline.boundingRect())) << text.toStdString();
    }
}

TEST(TextLayout, JoinsArabicLettersAndRunsRightToLeft)
{
    const TextField field{.box = {0, 0, 600, 60}, .family = "Noto Sans", .size = 40};
    const auto inkOf = [&](const QString& text) { return layOutText(field, text).outline; };
    // Joined letters are much narrower than the same letters standing alone, so five in a word
    // must take less room than three single ones.
    EXPECT_LT(inkOf("ببببب").boundingRect().width(), 3 * inkOf("ب").boundingRect().width());

    // A low full stop that ends the text is found at its left end.
    const QPainterPath stopped = inkOf("אבג.");
    const QRectF whole = stopped.boundingRect();
    // A full stop leaves the upper half of its end empty, whereas a letter at the left end would
    // put ink into this corner.
    EXPECT_FALSE(stopped.intersects(QRectF(whole.topLeft(), QSizeF(3, whole.height() / 2))));
}

} // namespace
} // namespace pindle
