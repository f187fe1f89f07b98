// The locks of each level: one table a level, in level<N>_locks.cpp.
#pragma once

#include "display/library.h"

// clang-format off
namespace pindle::level1 { void bindLocks(Library& library); }
namespace pindle::level2 { void bindLocks(Library& library); }
namespace pindle::level3 { void bindLocks(Library& library); }
namespace pindle::level4 { void bindLocks(Library& library); }
namespace pindle::level5 { void bindLocks(Library& library); }
namespace pindle::level6 { void bindLocks(Library& library); }
namespace pindle::level7 { void bindLocks(Library& library); }
namespace pindle::level8 { void bindLocks(Library& library); }
namespace pindle::level9 { void bindLocks(Library& library); }
// clang-format on
