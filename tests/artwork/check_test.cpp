// The artwork check: the game's own files pass it, and each kind of fault is caught.
#include "app/game.h"
#include "driver/playtest.h"
#include "support/small_stage.h"

#include <gmock/gmock.h>

namespace pindle {
namespace {

// The set of known class names comes from the library of a Playtest, so one has to be built on the
// artwork before the check can run.
TEST(ArtworkCheck, EveryFileOfTheGameIsSound)
{
    Artwork artwork;
    Playtest playtest(artwork);
    // With no paths at all the check would find no fault and the last line would pass without
    // having tested anything.
    ASSERT_FALSE(artwork.paths().isEmpty());
    const auto isKnown = [&](const std::string& name) { return playtest.game.library().knows(name); };
    EXPECT_EQ(artwork.check(artwork.paths(), isKnown).join('\n').toStdString(), "");
}

// Each row pairs a fragment of markup with words its report must contain. In the "share a frame"
// row the first clip has no data-on and so stands on both frames, which makes it meet its namesake
// on frame 2.
TEST(ArtworkCheck, NamesTheFileAndLineOfEachKindOfFault)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(<g></rect>)", "malformed XML"},
        {R"(<g data-nmae="a"/>)", "unknown attribute data-nmae"},
        {R"(<g data-frames="2"><g data-on="3"/></g>)", "frame out of range"},
        {R"(<g data-frames="2"><g data-keys="1: x=0; 5: x=1"/></g>)", "frame out of range"},
        {R"(<g data-frames="2"><g data-keys="1: turn=4"/></g>)", "malformed keys"},
        {R"(<g data-frames="2" data-stop="9"/>)", "frame out of range"},
        {R"(<g data-frames="2"><g data-name="a"/><g data-name="a" data-on="2"/></g>)", "share a frame"},
        {R"(<use href="#nothing"/>)", "missing reference"},
        {R"(<use href="nowhere.svg#a"/>)", "missing reference"},
        {R"(<g id="a" data-frames="1"><use href="#b"/></g><g id="b"><use href="#a"/></g>)", "circular reference"},
        {R"|(<rect fill="url(#nothing)"/>)|", "missing gradient"},
        {R"(<g data-class="stranger"/>)", "unknown class stranger"},
        {R"(<clipPath/>)", "drop <clipPath>"},
        {R"|(<rect filter="url(#blur)"/>)|", "drop filter"},
        {R"|(<rect fill="rgba(0,0,0,.5)"/>)|", "misread fill"},
        {R"(<radialGradient id="a"/>)", "without r"},
        {R"(<path d="M0 0q1 2 3z"/>)", "misread d"},
        {R"|(<g transform="rotate(1 2)"/>)|", "misread transform"},
        {R"(<g data-night="moonlight"/>)", "misread data-night"},
    };
    for (const auto& [markup, problem] : cases) {
        SmallStage small;
        small.write("faulty.svg", QString("\n") + markup);
        // No class counts as known here, which is what makes "stranger" a fault.
        const QString found = small.artwork.check({"faulty.svg"}, [](const std::string&) { return false; }).join('\n');
        EXPECT_THAT(found.toStdString(), AllOf(testing::StartsWith("faulty.svg:2: "), testing::HasSubstr(problem)));
    }
}

} // namespace
} // namespace pindle
