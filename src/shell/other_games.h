// The clips that lead to the maker's other games: the store-link tiles and the more-games panel.
#pragma once

#include "display/library.h"

namespace pindle {

void bindOtherGames(Library& library);

} // namespace pindle
