// Artwork read ahead and then let go of its files paints and answers as artwork read on demand.
#include "artwork/artwork.h"
#include "driver/playtest.h"
#include "driver/script.h"

#include <gtest/gtest.h>

#include <iostream>

namespace pindle {
namespace {

/// The preloader lets the files go once it has read everything. What it has made of them must need nothing of them.
TEST(PreloadedArtwork, LooksAndAnswersAsArtworkReadOnDemand)
{
    Artwork onDemand, preloaded;
    while (preloaded.preload(1s) < 1) {}
    for (const std::string steps : {"level 1\ntap back_btn\nwait 100\ntap hits1", "level 6\ntap hit1\nwait 1000"}) {
        Playtest one(onDemand), other(preloaded);
        Script(one, std::cout).run(steps);
        Script(other, std::cout).run(steps);
        EXPECT_TRUE(one.hands.shot({1920, 1080}) == other.hands.shot({1920, 1080})) << steps;
    }
}

} // namespace
} // namespace pindle
