/*
 * Serves SQLite's memory requests from free lists sorted by block size and turns to malloc when
 * the matching list is empty or the block is too large to keep. BlockSize fixes the size, ListFor
 * picks the list, and the header in front of the block lets Free, Realloc and Size recover that
 * size from the pointer alone. One mutex guards the lists and the counter.
 */
#include "platform/prefs/SqliteMemory.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

// Each block carries its size in a header in front of it; 16 bytes keep the block as aligned
// as malloc's own.
constexpr std::size_t kHeader = 16;
// Sizes up to 1 KiB in steps of 16 bytes, then powers of two up to 64 KiB.
constexpr std::size_t kStep = 16;
constexpr std::size_t kLargestStep = 1024;
constexpr std::size_t kLargestKept = 64 * 1024;
constexpr std::size_t kStepClasses = kLargestStep / kStep;
constexpr std::size_t kClasses = kStepClasses + 6;  // 2, 4, 8, 16, 32, 64 KiB
// Enough for any steady write; what is freed beyond goes back to malloc.
constexpr int kKeptSmall = 64;
constexpr int kKeptLarge = 4;

// The link lies in the freed block itself, after the header, so the stored size survives until the
// block is handed out again.
struct FreeBlock {
    FreeBlock* next;
};
struct FreeList {
    FreeBlock* head = nullptr;
    int count = 0;
};

std::mutex g_lock;
std::array<FreeList, kClasses> g_free{};
std::size_t g_systemAllocations = 0;

// For example 1 gives 16, 100 gives 112, 1025 gives 2048 and 70001 gives 70016.
std::size_t BlockSize(std::size_t n) {
    if (n <= kLargestStep) return std::max(kStep, (n + kStep - 1) / kStep * kStep);
    if (n <= kLargestKept) return std::bit_ceil(n);
    return (n + kStep - 1) / kStep * kStep;
}

// The free list for blocks of `size` (a BlockSize), or nullptr when such blocks are not kept.
FreeList* ListFor(std::size_t size) {
    if (size <= kLargestStep) return &g_free[size / kStep - 1];
    // 2 KiB has 11 trailing zero bits and lands at index 64, just after the stepped classes; 64
    // KiB has 16 and lands at 69, the last list.
    if (size <= kLargestKept)
        return &g_free[kStepClasses + static_cast<std::size_t>(std::countr_zero(size)) - 11];
    return nullptr;
}

unsigned char* HeaderOf(void* p) {
    return static_cast<unsigned char*>(p) - kHeader;
}

std::size_t SizeOf(void* p) {
    std::size_t size;
    std::memcpy(&size, HeaderOf(p), sizeof size);
    return size;
}

void* Malloc(int n) {
    if (n <= 0) return nullptr;
    const std::size_t size = BlockSize(static_cast<std::size_t>(n));
    FreeList* list = ListFor(size);
    {
        std::lock_guard lock(g_lock);
        if (list && list->head) {
            FreeBlock* block = list->head;
            list->head = block->next;
            --list->count;
            return block;
        }
        // Counted under the lock, which is released before malloc is called.
        ++g_systemAllocations;
    }
    auto* raw = static_cast<unsigned char*>(std::malloc(kHeader + size));
    if (!raw) return nullptr;
    std::memcpy(raw, &size, sizeof size);
    return raw + kHeader;
}

void Free(void* p) {
    if (!p) return;
    const std::size_t size = SizeOf(p);
    if (FreeList* list = ListFor(size)) {
        const int kept = size <= kLargestStep ? kKeptSmall : kKeptLarge;
        std::lock_guard lock(g_lock);
        if (list->count < kept) {
            auto* block = static_cast<FreeBlock*>(p);
            block->next = list->head;
            list->head = block;
            ++list->count;
            return;
        }
    }
    // Reached when the list is full or the size is not kept; malloc returned the header's address,
    // so that is what must be freed.
    std::free(HeaderOf(p));
}

void* Realloc(void* p, int n) {
    if (!p) return Malloc(n);
    const std::size_t old = SizeOf(p);
    // Growing from 100 to 110 bytes stays within the same 112-byte block, so nothing is copied.
    if (n > 0 && BlockSize(static_cast<std::size_t>(n)) == old) return p;
    void* grown = Malloc(n);
    // The old block is left as it was and still belongs to the caller.
    if (!grown) return nullptr;
    std::memcpy(grown, p, std::min(old, static_cast<std::size_t>(n)));
    Free(p);
    return grown;
}

int Size(void* p) {
    return p ? static_cast<int>(SizeOf(p)) : 0;
}

// Must round exactly as Malloc does, so that SQLite's idea of a block's size agrees with Size.
int Roundup(int n) {
    return n <= 0 ? n : static_cast<int>(BlockSize(static_cast<std::size_t>(n)));
}

int Init(void*) {
    return SQLITE_OK;
}

void Shutdown(void*) {}

const sqlite3_mem_methods kMethods = {Malloc,  Free, Realloc,  Size,
                                      Roundup, Init, Shutdown, nullptr};

}  // namespace

bool SqliteMemory::Install() {
    // The static runs the call once; later calls return that first result, since sqlite3_config
    // refuses changes after SQLite has started.
    static const bool installed = sqlite3_config(SQLITE_CONFIG_MALLOC, &kMethods) == SQLITE_OK;
    return installed;
}

const sqlite3_mem_methods& SqliteMemory::Methods() {
    return kMethods;
}

std::size_t SqliteMemory::SystemAllocations() {
    std::lock_guard lock(g_lock);
    return g_systemAllocations;
}

}  // namespace engine
