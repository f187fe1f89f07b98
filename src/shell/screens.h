// The screens, which are the labels of the main timeline.
#pragma once

#include <string_view>

namespace pindle::screens {

constexpr std::string_view title = "playPage";
constexpr std::string_view levelSelect = "levelpage";
constexpr std::string_view room = "addlevel";
constexpr std::string_view levelComplete = "escapepage";
constexpr std::string_view gameComplete = "scorepage";

} // namespace pindle::screens
