// The painter paints only what has changed, and yet always ends with the picture that a fresh one would paint.
#include "artwork/painter.h"
#include "support/pictures.h"
#include "support/small_stage.h"

#include <gtest/gtest.h>

namespace pindle {
namespace {

// The members are initialised in the order they are declared: the stage of the base class comes
// first, then top is shown on it, and picture is looked up in top. Reordering them would break
// that chain.
class Painting : public testing::Test, public SmallStage {
protected:
    // The torch stands beside the picture and not in it, so moving or scaling the picture leaves
    // the torch alone. The two squares of the pair overlap from x = 30 to 60.
    Clip& top = show(R"|(<g id="top">
        <g data-name="picture"><rect width="1280" height="720" fill="#468"/><circle cx="640" cy="360" r="20" fill="#fff"/>
          <use data-name="dial" href="common/locks.svg#digit-dial" x="200" y="200"/>
          <g data-name="pair" transform="translate(900 100)" fill="#fff"><rect width="60" height="60"/><rect x="30" width="60" height="60"/></g>
          <text data-name="txt" data-field="100 400 200 50" font-size="30" fill="#fff">one</text></g>
        <circle data-name="torch" data-hidden="" r="100" fill="url(#lamplight)"/></g>)|");
    Clip& picture = top.child("picture");
    Painter painter{stageSize};
};

TEST_F(Painting, EachSmallChangeRepaintsLittleAndLeavesNothingStale)
{
    // The first painting has to cover the whole stage. Only after it can an empty result mean that
    // nothing has changed.
    painter.paint(stage.root());
    EXPECT_TRUE(painter.paint(stage.root()).isEmpty()) << "a still stage paints nothing";

    Clip& dial = picture.child("dial");
    Clip& torch = top.child("torch");
    // Every change is checked two ways: the bounding rectangle of what was repainted must stay
    // under a tenth of the stage, 92,160 pixels, and the picture must equal a fresh shot. Pass
    // false for changes that rightly touch the whole picture.
    const auto expectRepainted = [&](const char* change, bool isSmall = true) {
        const QRect changed = painter.paint(stage.root()).boundingRect();
        EXPECT_FALSE(changed.isEmpty()) << change;
        EXPECT_TRUE(!isSmall || changed.width() * changed.height() < 1280 * 720 / 10) << change;
        EXPECT_EQ(differingPixels(painter.image(), hands.shot()), 0) << change;
    };
    dial.nextFrame();
    expectRepainted("frame");
    dial.glow = Glow{.blur = 7, .strength = 5, .quality = 5};
    expectRepainted("glow");
    dial.geometry.rotation = 30;
    expectRepainted("turn");
    // Taking the glow away must also repaint the margin around the dial, where the glow used to
    // reach.
    dial.glow.reset();
    expectRepainted("no glow");
    picture.child("txt").setText("two");
    expectRepainted("text");
    picture.startLine({500, 500}, QPen(Qt::red, 2));
    picture.lineTo({550, 520});
    expectRepainted("line");
    torch.moveTo({200, 200});
    // A new mask hides everything outside the torch, so nearly the whole stage changes and the
    // limit on size is waived.
    picture.setMask(&torch);
    expectRepainted("mask", false);
    // The torch's centre is at the dial's own place, so the new frame is in sight through the
    // mask.
    dial.nextFrame();
    expectRepainted("frame under the mask");
    // The old and the new circle both need painting. Together they span 230 by 210 pixels, 48,300
    // in all, which is still under the limit.
    torch.moveTo({230, 210});
    expectRepainted("mask moved");
    picture.setMask(nullptr);
    expectRepainted("no mask", false);
}

/// A large change over a still room stands on a bitmap of the room, which must follow any change in the room itself.
TEST(PaintingOverAStillRoom, ShowsWhatTheRoomDoes)
{
    SmallStage small;
    // The card covers 700 by 500 pixels, more than a third of the stage, so each of its moves is a
    // large change.
    Clip& top = small.show(R"|(<g id="top">
        <g data-name="room"><rect width="1280" height="720" fill="#468"/><circle cx="300" cy="300" r="120" fill="#8ac"/>
          <use data-name="dial" href="common/locks.svg#digit-dial" x="200" y="200"/>
          <text data-name="txt" data-field="100 400 300 50" font-size="30" fill="#fff">one</text></g>
        <g data-name="card"><rect width="700" height="500" fill="#c84"/><circle cx="350" cy="250" r="90" fill="#fff"/></g></g>)|");
    Clip& room = top.child("room");
    Clip& card = top.child("card");
    Painter painter(stageSize);
    const auto expectSame = [&](const std::string& when) {
        painter.paint(small.stage.root());
        EXPECT_EQ(differingPixels(painter.image(), small.hands.shot()), 0) << when;
    };
    expectSame("at first");
    // The card slides left by 40 pixels a frame, from 560 to 40. It rests in frame 5 while the
    // dial changes, and then goes from 400 to 320 in one step.
    for (int frame = 0; frame < 14; ++frame) {
        // The room changes once while the card rests, and once as it moves.
        if (frame == 5)
            room.child("dial").nextFrame();
        else
            card.moveTo({560 - 40.0 * frame, 100});
        // The card has reached x = 160 by now and lies over most of the text's field, which runs
        // from 100 to 400. The new text must not be lost below it.
        if (frame == 10)
            room.child("txt").setText("three");
        expectSame("frame " + std::to_string(frame));
    }
    // The card has stopped at 40 and spans the dial's place at x = 200, so this change happens
    // beneath it.
    room.child("dial").nextFrame();
    expectSame("a small change after the slide");
}

TEST(PaintingDashes, TheyStayInPlaceWhereAPatchIsPaintedAgain)
{
    SmallStage small;
    Clip& top = small.show(R"(<g id="top" fill="none" stroke="#fff" stroke-width="12">
        <ellipse cx="640" cy="360" rx="500" ry="250" stroke-dasharray="17 12"/>
        <path d="M100 20h40v100" stroke-dasharray="30 10" stroke-dashoffset="-20"/>
        <path d="M200 20h100" stroke-dasharray="0 40" stroke-linecap="round"/>
        <rect data-name="patch" x="500" y="60" width="300" height="120" fill="#f00"/></g>)");
    Painter painter(stageSize);
    painter.paint(small.stage.root());
    // Hiding the patch repaints only the part of the ellipse that was under it. Dashes counted
    // anew from the edge of that part would not meet those around it.
    top.child("patch").hide();
    painter.paint(small.stage.root());
    EXPECT_EQ(differingPixels(painter.image(), small.hands.shot()), 0);

    // The offset of -20 shifts the pattern 20 along the path, so dashes cover the lengths 0 to 10,
    // 20 to 50 and 60 to 90. The point (140, 28) is 40 + 8 = 48 along and white. The dashes of no
    // length show as round dots 40 apart, one of them at x = 240.
    for (const QPoint dash : {QPoint(105, 20), {125, 20}, {140, 28}, {140, 45}, {240, 20}})
        EXPECT_EQ(painter.image().pixelColor(dash), QColor(Qt::white)) << dash.x() << ',' << dash.y();
    // These are 15 and 55 along the bent path, in its two gaps, and halfway between two dots.
    for (const QPoint gap : {QPoint(115, 20), {140, 35}, {220, 20}})
        EXPECT_EQ(painter.image().pixelColor(gap), QColor(Qt::black)) << gap.x() << ',' << gap.y();
}

/// What lies under opaque rectangles is left out of a repaint; what only seems to be covered is not.
TEST(PaintingCovers, LeaveOutOnlyWhatIsReallyHidden)
{
    SmallStage small;
    // The slanted edge is at x = 302 where y is 110, so "beside" is free of the blue shape though
    // inside its bounding box. The green rectangles hide "under" only together, and they meet at
    // 160.5, in the middle of a pixel that neither covers fully.
    Clip& top = small.show(R"(<g id="top">
        <rect data-name="beside" data-hidden="" x="306" y="104" width="12" height="20" fill="#f00"/>
        <rect data-name="under" data-hidden="" x="150" y="150" width="50" height="50" fill="#f00"/>
        <path d="M100 100L300 100L340 300L100 300z" fill="#00f"/>
        <rect x="100.5" y="140" width="60" height="80" fill="#0f0"/><rect x="160.5" y="140" width="60" height="80" fill="#0f0"/></g>)");
    Painter painter(stageSize);
    painter.paint(small.stage.root());
    // Both red rectangles were hidden during the first painting, so showing them forces a repaint
    // of just the places where the covers are judged.
    top.child("beside").show();
    top.child("under").show();
    EXPECT_FALSE(painter.paint(small.stage.root()).isEmpty());

    EXPECT_EQ(painter.image().pixelColor(315, 110), QColor(Qt::red)) << "beside a slanted edge";
    EXPECT_EQ(painter.image().pixelColor(175, 175), QColor(Qt::green)) << "under two rectangles side by side";
    EXPECT_EQ(differingPixels(painter.image(), small.hands.shot()), 0);
}

TEST_F(Painting, AMaskShowsSoftlyAndAFadedDrawingFadesAsAWhole)
{
    picture.child("pair").geometry.alpha = 0.5;
    // The first point lies in one square of the pair, the second where both overlap. They match
    // only if the pair is put together first and then faded; fading each square would leave the
    // overlap brighter.
    EXPECT_EQ(hands.shot().pixel(910, 130), hands.shot().pixel(945, 130));

    top.child("torch").moveTo({640, 360});
    picture.setMask(&top.child("torch"));
    const QImage image = hands.shot();
    // The points are 30, 70 and 120 pixels from the torch's centre. The light must fall off
    // between the first two, and beyond the radius of 100 nothing may show.
    EXPECT_GT(qBlue(image.pixel(670, 360)), qBlue(image.pixel(710, 360)));
    EXPECT_GT(qBlue(image.pixel(710, 360)), 0);
    EXPECT_EQ(image.pixelColor(760, 360), QColor(Qt::black));
}

/// The picture is sharp again in three frames, a third of it in each.
TEST_F(Painting, AZoomIsSharpOnceItRests)
{
    // An offset of 640 - 640 * 12 keeps the middle of the stage in place while the scale grows to
    // 12. The white circle there ends with a radius of 20 * 12 = 240.
    picture.tween({.x = 640 - 640 * 12, .y = 360 - 360 * 12, .scaleX = 12, .scaleY = 12}, 100ms);
    while (stage.isZooming()) {
        painter.paint(stage.root(), true);
        // While the zoom runs, the painter is asked for a coarse picture and so owes a sharp one.
        EXPECT_TRUE(painter.isBehind());
        hands.wait(16ms);
    }
    // The debt is asked about before each strip of 240 rows, because the third strip settles it.
    for (const int top : {0, 240, 480}) {
        EXPECT_TRUE(painter.isBehind());
        EXPECT_EQ(painter.paint(stage.root()).boundingRect(), QRect(0, top, 1280, 240));
    }
    EXPECT_FALSE(painter.isBehind());
    EXPECT_EQ(differingPixels(painter.image(), hands.shot()), 0);
    // The circle's edge is at 240 from the middle. White at 238 and blue at 241 leave no room for
    // the soft edge of an enlarged picture.
    EXPECT_EQ(painter.image().pixelColor(640 + 238, 360), QColor(Qt::white));
    EXPECT_EQ(painter.image().pixelColor(640 + 241, 360), QColor("#468"));
}

/// Through a torch, a zoom is painted coarse like any other, and follows what it shows.
TEST_F(Painting, AZoomSeenThroughAMaskFollowsThePicture)
{
    Clip& torch = top.child("torch");
    // The torch's centre is 80 pixels from the middle, well outside the small circle, so at first
    // only the blue is seen through it.
    torch.moveTo({720, 360});
    picture.setMask(&torch);
    painter.paint(stage.root());
    // The plain blue has a lightness of 102, so a value below 100 also shows that the torch's
    // light has been applied.
    EXPECT_LT(painter.image().pixelColor(720, 360).lightness(), 100) << "the blue of the picture, dimmed a little";

    // The circle in the middle grows past the torch's centre, and the torch itself stays where it is.
    picture.tween({.x = 640 - 640 * 12, .y = 360 - 360 * 12, .scaleX = 12, .scaleY = 12}, 100ms);
    // The circle passes the torch's centre once the scale exceeds 80 / 20 = 4. The colour is taken
    // right after each coarse painting, so the last one kept was seen during the zoom and not
    // after it.
    QColor lastZoomed;
    while (stage.isZooming()) {
        painter.paint(stage.root(), true);
        lastZoomed = painter.image().pixelColor(720, 360);
        hands.wait(16ms);
    }
    EXPECT_GT(lastZoomed.lightness(), 150) << "the white circle: " << lastZoomed.name().toStdString();
    // Only further paintings bring the sharp picture, a part at a time, so the comparison has to
    // wait for them.
    while (painter.isBehind())
        painter.paint(stage.root());
    EXPECT_EQ(differingPixels(painter.image(), hands.shot()), 0);
}

/// Outside its mask a clip with a night is seen as in the dark: itself, as it is now, dimmed and cooled and too blurred
/// to read; but what gives light shows as it is.
TEST(PaintingInTheDark, ShowsTheRoomAsItIsNowAndWhatGivesLightAsItIs)
{
    SmallStage small;
    Clip& top = small.show(R"|(<g id="top">
        <g data-name="room" data-night="#304070"><rect width="1280" height="720" fill="#c84"/>
          <g data-name="door" data-frames="2"><rect x="100" y="100" width="200" height="400" fill="#fff"/>
            <rect data-on="2" x="100" y="100" width="200" height="400" fill="#222"/></g>
          <path d="M500 100h2v200h-2zM504 100h2v200h-2zM508 100h2v200h-2zM512 100h2v200h-2zM516 100h2v200h-2zM520 100h2v200h-2z" fill="#fff"/>
          <circle data-name="ghost" data-light="" cx="900" cy="300" r="60" fill="#0f0"/></g>
        <circle data-name="torch" r="100" fill="#fff"/></g>)|");
    Clip& room = top.child("room");
    Clip& torch = top.child("torch");
    // Here the torch is away from the door, the fine lines and the ghost, so all three are seen in
    // the dark.
    torch.moveTo({640, 600});
    room.setMask(&torch);
    Painter painter(stageSize);
    // Each stage of the test goes through here, so a dark picture left over from an earlier state
    // shows up as a difference from the fresh shot.
    const auto paintAsAFreshPainterWould = [&](const char* when) {
        painter.paint(small.stage.root());
        EXPECT_EQ(differingPixels(painter.image(), small.hands.shot()), 0) << when;
        return painter.image();
    };

    QImage image = paintAsAFreshPainterWould("at first");
    EXPECT_EQ(image.pixelColor(640, 600), QColor("#c84")) << "under the torch";
    const QColor door = image.pixelColor(200, 300);
    // The door is white, with equal red and blue. More blue than red can only come from the
    // night's colour.
    EXPECT_GT(door.blue(), door.red()) << "cooled";
    EXPECT_GT(door.lightness(), 40) << "shapes can be made out";
    EXPECT_LT(door.lightness(), 128) << "dimmed";
    EXPECT_EQ(image.pixelColor(900, 300), QColor(Qt::green)) << "what gives light";
    int darkest = 255, lightest = 0;
    // The lines are 2 pixels wide with gaps of 2. The scan stays inside their outer edges, at 500
    // and 522, so only the alternation of line and gap could make the lightness vary.
    for (int x = 502; x < 518; ++x) {
        darkest = std::min(darkest, image.pixelColor(x, 200).lightness());
        lightest = std::max(lightest, image.pixelColor(x, 200).lightness());
    }
    EXPECT_LT(lightest - darkest, 12) << "fine lines run together";

    // The second frame lays a nearly black panel over the white door, and the blurred picture of
    // the dark has to follow.
    room.child("door").nextFrame();
    image = paintAsAFreshPainterWould("a change in the dark");
    EXPECT_LT(image.pixelColor(200, 300).lightness(), door.lightness() - 20);
    room.child("ghost").moveTo({-300, 100});
    image = paintAsAFreshPainterWould("the light moved");
    // The ghost's circle is drawn at (900, 300) within its clip, so moving the clip by (-300, 100)
    // brings its centre here, still outside the torch.
    EXPECT_EQ(image.pixelColor(600, 400), QColor(Qt::green));
    torch.moveTo({200, 300});
    image = paintAsAFreshPainterWould("the torch moved");
    EXPECT_EQ(image.pixelColor(200, 300), QColor("#222"));
    room.setMask(nullptr);
    paintAsAFreshPainterWould("the torch put away");
    // The door turns white again while no mask is set and no dark is on show. When the torch comes
    // back, the dark must not show the door as it was before.
    room.child("door").gotoAndStop(1);
    paintAsAFreshPainterWould("a change in the light");
    room.setMask(&torch);
    torch.moveTo({900, 500});
    image = paintAsAFreshPainterWould("the torch back, and the dark with the change");
    EXPECT_GT(image.pixelColor(200, 300).lightness(), 40);

    // The ghost and the door change as the room zooms, and the picture that rests after it shows them.
    room.tween({.x = -640, .y = -360, .scaleX = 2, .scaleY = 2}, 100ms);
    room.child("door").gotoAndStop(2);
    while (small.stage.isZooming()) {
        painter.paint(small.stage.root(), true);
        // The ghost moves after a painting, in the middle of the zoom, so what was made of it at
        // the start is out of date by the end.
        room.child("ghost").moveTo({-200, 0});
        small.hands.wait(16ms);
    }
    while (painter.isBehind())
        painter.paint(small.stage.root());
    EXPECT_EQ(differingPixels(painter.image(), small.hands.shot()), 0) << "after a zoom";
}

} // namespace
} // namespace pindle
