// One value for each level, indexed by the level's number.
#pragma once

#include "shell/shell.h"

#include <array>

namespace pindle {

template <class Value> struct PerLevel {
    Value& operator[](int level) { return values.at(level - 1); }
    const Value& operator[](int level) const { return values.at(level - 1); }

    std::array<Value, levelCount> values{};
};

} // namespace pindle
