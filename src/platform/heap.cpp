/*
 * Tunes and trims glibc's heap, and does nothing elsewhere.
 */
#include "platform/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pindle {

void giveBackLargeBlocks([[maybe_unused]] std::size_t from)
{
#if defined(__GLIBC__)
    // Setting the threshold also stops glibc from adjusting it.
    mallopt(M_MMAP_THRESHOLD, int(from));
#endif
}

void giveBackFreedPages()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace pindle
