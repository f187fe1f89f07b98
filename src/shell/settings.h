// All that a publisher sets: the advert units and every link target. The hosts here are reserved example names.
#pragma once

#include "shell/per_level.h"

#include <QString>

#include <array>

namespace pindle {

struct Settings {
    /// Advert units. A blank unit shows no advert.
    QString bannerID;
    QString fullID;
    QString videoID;

    QString storeHost = "store.example.com";
    QString videoHost = "video.example.com";
    QString developer = "Pindle Works";

    /// A game's identifier in the store is this prefix and then its name below.
    QString gamePrefix = "com.example.";
    QString thisGame = "pindle";
    /// The entries of the more-games panel, from the top.
    std::array<QString, 17> linkArray{"thelastlamp",  "gullwing",    "mothhour",  "teaatthimble", "lowtideinn",
                                      "borrowedsand", "underfern",   "cloudpost", "thetinqueen",  "minnowmill",
                                      "snowedin",     "crumblekeep", "ninelocks", "belfrymice",   "theslowsleeper",
                                      "drizzlewick",  "northofnorth"};
    /// The games of the store-link tiles, in the order of their stage numbers.
    std::array<QString, 17> tileGames{"keeperscove", "paperfleet",  "owllight",  linkArray[14], "thimblefair",
                                      "hightideinn", "spiltsand",   thisGame,    "overfern",    "skyparcel",
                                      "thetinking",  "pikepond",    "thawedout", "crumblemoat", "belfrybats",
                                      "puddlewick",  "southofsouth"};

    /// The identifier of each level's walkthrough on the video site.
    PerLevel<QString> walkthroughs{
        {"pindle-1", "pindle-2", "pindle-3", "pindle-4", "pindle-5", "pindle-6", "pindle-7", "pindle-8", "pindle-9"}};
    /// Where a walkthrough starts, if not at its beginning.
    PerLevel<QString> walkthroughStarts{{"", "", "", "", "", "", "", "", "4s"}};
};

} // namespace pindle
