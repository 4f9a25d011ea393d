#pragma once

#include <cstddef>

namespace engine {

// SQLite's own memory, in blocks of a few sizes that are kept for reuse once freed.
// The SQLite of the distribution is built without its per-connection lookaside
// memory, so that every statement step would take its registers and records from
// malloc; with the pool a save that writes the same rows again allocates nothing once
// the blocks it needs exist. Freed blocks stay with the pool (the most SQLite ever
// held at once: its page caches and a few statements).
class SqliteMemoryPool {
public:
    // Hands SQLite's allocations to the pool. Only before SQLite's first use (the
    // first connection opens after it); false, and nothing changes, if SQLite is in
    // use already. Safe to call more than once.
    static bool Install();

    // For tests: how many blocks the pool has taken from malloc so far.
    static std::size_t BlocksMade();
};

} // namespace engine
