// The kinds of prop that rooms of both generations share. Each instance is one row in its level's table.
#pragma once

#include "room/steps.h"

namespace pindle {

/// A clip with behaviour inside a room. It knows only the room that it was made in, never a later one.
class Prop : public Clip {
protected:
    Cue cue();
};

struct FrameScript {
    int frame;
    Step step;
};

/// The most general kind: a step for each frame that needs one. It rests on frame 1 unless that frame says `play()`.
class StagedFixture : public Prop {
public:
    using Row = std::vector<FrameScript>;

    explicit StagedFixture(Row scripts) : scripts_(std::move(scripts)) {}

private:
    void entered(int frame) override;

    Row scripts_;
};

/// Stops on its open frame and offers its items there, until they are taken.
class PickupHolder : public StagedFixture {
public:
    struct Row {
        int frame = 2;
        std::vector<Item> offers;
        Step then; ///< Also on the open frame.
    };

    explicit PickupHolder(const Row& row);
};

/// Once on frame 2, a press on its link sends the room to a scene.
class SceneLink : public StagedFixture {
public:
    struct Row {
        std::string link;
        std::string scene;
        Step then; ///< Also on frame 2.
    };

    explicit SceneLink(const Row& row);
};

/// Plays once, from frame 2 when it is started or from its creation, and stops on its last frame.
class OneShotAnimation : public StagedFixture {
public:
    struct Row {
        bool playsAtOnce = false;
        Step onFirst;  ///< On frame 1.
        Step onSecond; ///< On frame 2.
        int last;
        Step onLast;
    };

    explicit OneShotAnimation(const Row& row);
};

/// Goes from its first step frame to its last, a frame at a time, by delays that are never cancelled.
class TimedChain : public StagedFixture {
public:
    struct Row {
        int first = 2;
        int last;
        Duration pause = steps::beat;
        StagedFixture::Row scripts; ///< What any frame does besides.
    };

    explicit TimedChain(const Row& row);
};

namespace steps {
Step offerAll(const std::vector<Item>& items);
}

} // namespace pindle
