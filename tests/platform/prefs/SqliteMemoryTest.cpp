/*
 * Tests the allocator handed to SQLite, first directly through its method table and then under a
 * working PrefsDatabase. SystemAllocations is the yardstick: if it does not move across some
 * calls, they were served from memory already held. Installation happens in a global initialiser
 * because SQLite accepts a new allocator only before it is initialised.
 */
#include "platform/prefs/SqliteMemory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "tests/platform/prefs/PrefsTestSupport.h"

using engine::SqliteMemory;

namespace {

// Before main, so before any test of this process starts SQLite.
const bool g_installed = SqliteMemory::Install();

const sqlite3_mem_methods& M() {
    return SqliteMemory::Methods();
}

TEST(SqliteMemory, FreedBlockIsHandedOutAgainForTheSameSize) {
    for (int size : {1, 100, 432, 1024, 3000, 60000}) {
        SCOPED_TRACE(size);
        void* first = M().xMalloc(size);
        ASSERT_NE(first, nullptr);
        EXPECT_GE(M().xSize(first), size);
        EXPECT_EQ(M().xSize(first), M().xRoundup(size));
        M().xFree(first);
        // Counted after the first allocation, which may itself have needed the system.
        const std::size_t before = SqliteMemory::SystemAllocations();
        void* again = M().xMalloc(size);
        EXPECT_EQ(again, first);
        EXPECT_EQ(SqliteMemory::SystemAllocations(), before);
        M().xFree(again);
    }
}

TEST(SqliteMemory, BlocksHoldWhatIsWrittenAndReallocKeepsIt) {
    std::vector<void*> blocks;
    for (int size : {8, 48, 96, 432, 2048, 70000, 300000}) {
        void* p = M().xMalloc(size);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u);
        // The fill byte is the low byte of the size, for example 432 gives 176, and it differs for
        // all seven blocks, so an overlap would show.
        std::memset(p, size & 0xff, static_cast<std::size_t>(size));
        blocks.push_back(p);
    }
    // Blocks do not overlap: each still holds its own bytes.
    const int sizes[] = {8, 48, 96, 432, 2048, 70000, 300000};
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
        for (int k = 0; k < sizes[i]; ++k) ASSERT_EQ(bytes[k], sizes[i] & 0xff) << sizes[i];
    }
    // Within its size class a block stays where it is; across, its bytes move with it.
    void* same = M().xRealloc(blocks[1], M().xRoundup(40));
    EXPECT_EQ(same, blocks[1]);
    void* grown = M().xRealloc(same, M().xRoundup(5000));
    ASSERT_NE(grown, nullptr);
    // Only the first 48 bytes were ever written, so only those are compared.
    for (int k = 0; k < 48; ++k) ASSERT_EQ(static_cast<unsigned char*>(grown)[k], 48);
    // The old pointer is no longer valid after the move, so the list must hold the new one before
    // the loop frees it.
    blocks[1] = grown;
    for (void* p : blocks) M().xFree(p);
}

TEST(SqliteMemory, RepeatedWritesTakeNoNewMemoryFromTheSystem) {
    ASSERT_TRUE(g_installed);
    TempFolder folder;
    engine::PrefsDatabase db(folder.Path());
    const auto write = [&](int i) {
        ASSERT_TRUE(db.Secure().SetInt("dia", i));
        ASSERT_TRUE(db.Secure().SetFloat("a sealed number under a long name", 0.5f * i));
        ASSERT_TRUE(db.Plain().SetInt("warning", i));
    };
    // These five rounds let the caches and free blocks fill up; the 55 after them must then manage
    // without new system memory.
    for (int i = 0; i < 5; ++i) write(i);
    const std::size_t before = SqliteMemory::SystemAllocations();
    for (int i = 5; i < 60; ++i) write(i);
    EXPECT_EQ(SqliteMemory::SystemAllocations(), before);
    EXPECT_EQ(db.Secure().GetInt("dia"), 59);
}

}  // namespace
