// Items and progress flags: the contract between a room, its props and its locks.
#pragma once

#include <compare>

namespace pindle {

/// The number is the one in the names of its pickup and its icon.
struct Item {
    int number = 0;

    auto operator<=>(const Item&) const = default;
};

/// One member of a numbered family. Each level says in its names.h what its numbers mean.
struct Flag {
    enum class Family { n, h, mi, ph, temp, a, th, use, open, cl, fr };

    Family family;
    int number;

    auto operator<=>(const Flag&) const = default;
};

namespace flags {

// clang-format off
// Levels 1, 3 and 4
constexpr Flag n(int item) { return {Flag::Family::n, item}; }         ///< The item has been picked up.
constexpr Flag h(int item) { return {Flag::Family::h, item}; }         ///< It is held, or its panel has been opened.
constexpr Flag mi(int item) { return {Flag::Family::mi, item}; }       ///< It is to be used up.
constexpr Flag ph(int step) { return {Flag::Family::ph, step}; }       ///< A step of progress.
// Level 2
constexpr Flag temp(int item) { return {Flag::Family::temp, item}; }   ///< The item has been picked up.
constexpr Flag a(int step) { return {Flag::Family::a, step}; }         ///< A step of progress.
// Levels 5 to 9
constexpr Flag th(int item) { return {Flag::Family::th, item}; }       ///< The item has been taken.
constexpr Flag use(int target) { return {Flag::Family::use, target}; } ///< The target has had its item.
constexpr Flag open(int thing) { return {Flag::Family::open, thing}; } ///< Something was opened or switched.
constexpr Flag cl(int view) { return {Flag::Family::cl, view}; }       ///< A view has been seen.
constexpr Flag fr(int guard) { return {Flag::Family::fr, guard}; }     ///< A once-only step has run.
// clang-format on

} // namespace flags
} // namespace pindle
