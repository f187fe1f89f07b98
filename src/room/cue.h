// Steps and conditions: the stuff of which the levels' tables are made.
#pragma once

#include "room/room.h"

#include <concepts>
#include <functional>
#include <initializer_list>

namespace pindle {

/// Where a step runs: in which room, and for which clip (the room itself, a prop, a lock or a tapped target).
struct Cue {
    Room& room;
    Clip& clip;

    /// A path leads down from the cue's clip ("cup.hit"), or from the room if it starts with a slash ("/back_btn").
    /// "" is the clip itself, and ".." its parent.
    Clip& at(std::string_view path) const;
    /// For a clip that may rightly be absent.
    Clip* find(std::string_view path) const;
};

/// Something to do. A list of steps is a step that does them in order; the empty step does nothing.
class Step {
public:
    Step() = default;
    Step(std::initializer_list<Step> steps);
    template <std::invocable<const Cue&> Function>
    requires(!std::same_as<Function, Step>) Step(Function function) : run_(std::make_shared<Run>(std::move(function)))
    {
    }

    void operator()(const Cue& cue) const;

private:
    using Run = std::function<void(const Cue&)>;
    std::shared_ptr<const Run> run_;
};

/// A flag is the condition that it is set. The empty condition always holds.
class Condition {
public:
    Condition() = default;
    Condition(Flag flag);
    explicit Condition(std::function<bool(const Cue&)> test) : test_(std::move(test)) {}

    bool operator()(const Cue& cue) const { return !test_ || test_(cue); }

private:
    std::function<bool(const Cue&)> test_;
};

Condition operator!(const Condition& condition);
Condition operator&&(const Condition& one, const Condition& other);
Condition operator||(const Condition& one, const Condition& other);

} // namespace pindle
