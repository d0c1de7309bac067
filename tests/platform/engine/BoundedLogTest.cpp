/*
 * Checks a log that holds a limited number of entries yet numbers them from the first ever added.
 * Filling it drops the older half, and readers ask by number and learn how many entries they
 * missed.
 */
#include "platform/engine/BoundedLog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::BoundedLog;

// Copies the range out, so the result does not depend on the log's storage.
std::vector<int> Read(const BoundedLog<int>& log, std::uint64_t from, std::uint64_t* forgotten) {
    const auto since = log.From(from);
    *forgotten = since.forgotten;
    return {since.begin, since.end};
}

TEST(BoundedLog, ForgetsTheOlderHalfWhenFullAndKeepsNumbering) {
    BoundedLog<int> log(4);
    for (int i = 0; i < 4; ++i) log.Add(i);
    EXPECT_EQ(log.Entries(), (std::vector<int>{0, 1, 2, 3}));
    const int* room = log.Entries().data();  // made whole by the first entry: never moves
    // The fifth entry finds the log full: 0 and 1 go, then 4 is appended.
    log.Add(4);
    EXPECT_EQ(log.Entries(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(log.FirstKept(), 2u);
    EXPECT_EQ(log.Total(), 5u);
    for (int i = 5; i < 1000; ++i) log.Add(i);
    EXPECT_EQ(log.Entries().data(), room);
    EXPECT_LE(log.Entries().size(), 4u);
    EXPECT_EQ(log.Entries().back(), 999);
    EXPECT_EQ(log.Total(), 1000u);
}

TEST(BoundedLog, ReadsWhatCameSinceASequenceNumber) {
    BoundedLog<int> log(4);
    for (int i = 0; i < 5; ++i) log.Add(i * 10);  // keeps 20, 30, 40 as numbers 2 to 4
    std::uint64_t forgotten = 99;
    EXPECT_EQ(Read(log, 3, &forgotten), (std::vector<int>{30, 40}));
    EXPECT_EQ(forgotten, 0u);
    EXPECT_EQ(Read(log, 0, &forgotten), (std::vector<int>{20, 30, 40}));
    EXPECT_EQ(forgotten, 2u);
    // 5 is the number the next entry will get, so nothing has come since; a number far beyond it
    // reads as empty too.
    EXPECT_TRUE(Read(log, 5, &forgotten).empty());
    EXPECT_TRUE(Read(log, 50, &forgotten).empty());
}

TEST(BoundedLog, ClearKeepsCounting) {
    BoundedLog<int> log;
    log.Add(1);
    log.Add(2);
    log.Clear();
    EXPECT_TRUE(log.Entries().empty());
    log.Add(3);
    // The cleared entries keep numbers 0 and 1, so the new one is number 2.
    EXPECT_EQ(log.FirstKept(), 2u);
    EXPECT_EQ(log.Total(), 3u);
}

}  // namespace
