#pragma once
// Heap calls of the whole process, counted at the C allocator: malloc, calloc, realloc and the
// aligned forms, whoever makes them (the game, SDL, FreeType, Box2D, the C++ runtime). Linking
// HeapCalls.cpp into a benchmark puts the counter in front of the C library's allocator.

namespace bench {

/// Allocation calls made so far by any thread.
long long HeapCalls();

}  // namespace bench
