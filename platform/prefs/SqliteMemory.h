#pragma once

#include <cstddef>

struct sqlite3_mem_methods;

namespace engine {

/// The allocator SQLite uses in the game. Each statement run allocates and frees its cursors and
/// record buffers again, and the system's SQLite is built without lookaside memory: so freed
/// blocks are kept on free lists by size (up to 64 KiB, a bounded number of each) and handed out
/// again, and a write in steady play does not reach malloc. Any thread.
class SqliteMemory {
  public:
    /// Makes SQLite use it. Only possible before SQLite's first use in the process; true when it
    /// is in place (also when it already was). Called before the first database opens.
    static bool Install();

    /// The methods Install gives SQLite, for tests that call them directly.
    static const sqlite3_mem_methods& Methods();

    /// Blocks taken from malloc so far (a reused block is not counted).
    static std::size_t SystemAllocations();
};

}  // namespace engine
