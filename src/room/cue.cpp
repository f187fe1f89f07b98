/*
 * Resolves clip paths and builds the callable steps and conditions that tables are composed of.
 * The combinators keep copies of their parts and hand them the cue they are run with, so one table
 * entry can serve whichever room and clip the cue names.
 */
#include "room/cue.h"

namespace pindle {

Clip* Cue::find(std::string_view path) const
{
    if (path.empty())
        return &clip;
    if (path == "..")
        return clip.findParent();
    return path.starts_with('/') ? room.find(path.substr(1)) : clip.find(path);
}

Clip& Cue::at(std::string_view path) const
{
    if (Clip* found = find(path))
        return *found;
    return path.starts_with('/') ? room.child(path.substr(1)) : clip.child(path);
}

// The list is copied into a vector because an initializer_list's storage does not outlive the
// call.
Step::Step(std::initializer_list<Step> steps)
    : Step([steps = std::vector(steps)](const Cue& cue) {
          for (const Step& step : steps)
              step(cue);
      })
{
}

void Step::operator()(const Cue& cue) const
{
    if (run_)
        (*run_)(cue);
}

Condition::Condition(Flag flag) : test_([flag](const Cue& cue) { return cue.room.isSet(flag); }) {}

// The negation of an empty condition never holds.
Condition operator!(const Condition& condition)
{
    return Condition([=](const Cue& cue) { return !condition(cue); });
}

// The second is not tested when the first fails.
Condition operator&&(const Condition& one, const Condition& other)
{
    return Condition([=](const Cue& cue) { return one(cue) && other(cue); });
}

Condition operator||(const Condition& one, const Condition& other)
{
    return Condition([=](const Cue& cue) { return one(cue) || other(cue); });
}

} // namespace pindle
