/*
 * Checks that an output stream laid over a C FILE delivers its text whole and in order, and
 * reports a failed write in its own state.
 */
#include "app/StdioStream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The rewind also makes the switch from writing to reading legal, which C requires on one FILE.
std::string Contents(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
    return text;
}

}  // namespace

TEST(StdioStream, WritesEverythingInOrderIntoTheFile) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const std::string longLine(10000, 'x');
    {
        app::StdioStream out(file);
        // Flushed so that this text is in the file before the fputs below adds its own.
        out << "floor " << 12 << ' ' << 2.5 << '\n' << longLine << std::flush;
        EXPECT_TRUE(out.good());
        // Shares the file with stdio calls made in between, in order.
        std::fputs("|stdio|", file);
        out << "end" << std::endl;
    }
    EXPECT_EQ(Contents(file), "floor 12 2.5\n" + longLine + "|stdio|end\n");
    std::fclose(file);
}

TEST(StdioStream, AFailedWriteSetsTheStreamsBadBit) {
    std::FILE* file = std::fopen("/dev/full", "w");
    if (!file) GTEST_SKIP() << "no /dev/full";
    // Without a buffer the write meets the full device at once, not at fclose.
    std::setvbuf(file, nullptr, _IONBF, 0);
    app::StdioStream out(file);
    out << "lost" << std::flush;
    EXPECT_TRUE(out.bad());
    std::fclose(file);
}
