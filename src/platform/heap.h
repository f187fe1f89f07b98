// How the program's heap gives back to the system what it frees. glibc's allocator keeps much of it unless told.
#pragma once

#include <cstddef>

namespace pindle {

/// Has every block from this size up mapped from the system on its own, and given back as soon as it is freed: the
/// bitmaps of screens, masks and halos. Left to itself, the allocator raises that size to the largest block freed so
/// far, and serves the next ones from its heaps, where they break up and stay. Call before anything is allocated.
void giveBackLargeBlocks(std::size_t from = 1 << 20);
/// Gives back the free pages in the middle of the heaps, as after the artwork's files have been let go.
void giveBackFreedPages();

} // namespace pindle
