/*
 * Checks a queue through which other threads hand work to the thread that drains it. Post stores
 * an event, and DrainEvents runs those already waiting in posting order and returns how many ran.
 * The tests also fix what happens to events posted during a drain, events whose owner has died and
 * events queued behind one that throws.
 */
#include "platform/services/MainThreadQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace services {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(MainThreadQueue, RunsNothingUntilDrainedThenRunsInPostingOrder) {
    MainThreadQueue queue;
    std::vector<int> ran;
    for (int i = 1; i <= 3; ++i) queue.Post([&ran, i] { ran.push_back(i); });

    EXPECT_THAT(ran, IsEmpty());
    EXPECT_EQ(queue.DrainEvents(), 3u);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
    EXPECT_EQ(queue.DrainEvents(), 0u);
}

TEST(MainThreadQueue, EventPostedFromAnotherThreadRunsOnTheDrainingThread) {
    MainThreadQueue queue;
    std::thread::id ranOn;
    std::thread poster([&] { queue.Post([&] { ranOn = std::this_thread::get_id(); }); });
    poster.join();

    // A default thread id stands for no thread, so this shows that posting did not run the event
    // on the poster.
    EXPECT_EQ(ranOn, std::thread::id{});
    EXPECT_EQ(queue.DrainEvents(), 1u);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(MainThreadQueue, KeepsEachThreadsOrderWhenManyThreadsPost) {
    MainThreadQueue queue;
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    // No lock is needed: the posting threads only enqueue, and the pushes into these vectors
    // happen later on the draining thread.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        // The index is copied because the loop changes it while the threads run; the queue and
        // vectors are captured by reference and outlive the join.
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) queue.Post([&seen, t, i] { seen[t].push_back(i); });
        });
    }
    for (auto& poster : posters) poster.join();

    EXPECT_EQ(queue.DrainEvents(), static_cast<std::size_t>(kThreads * kEach));
    for (const auto& fromOne : seen) {
        ASSERT_EQ(fromOne.size(), static_cast<std::size_t>(kEach));
        // Only the order within one thread is checked, since the interleaving between threads can
        // differ from run to run.
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(fromOne[i], i);
    }
}

TEST(MainThreadQueue, EventPostedDuringADrainWaitsForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.Post([&] {
        ran.push_back("first");
        // If a drain also took in events posted while it ran, one that keeps posting itself would
        // never let it end.
        queue.Post([&] { ran.push_back("follow-up"); });
    });

    EXPECT_EQ(queue.DrainEvents(), 1u);
    EXPECT_THAT(ran, ElementsAre("first"));
    EXPECT_EQ(queue.DrainEvents(), 1u);
    EXPECT_THAT(ran, ElementsAre("first", "follow-up"));
}

TEST(MainThreadQueue, DropsAnEventWhoseOwnerIsGone) {
    MainThreadQueue queue;
    int ran = 0;
    auto kept = std::make_shared<int>(0);
    auto gone = std::make_shared<int>(0);
    queue.Post(kept, [&] { ran += 1; });
    queue.Post(gone, [&] { ran += 10; });
    // The queue must not keep the owner alive. If it did, this reset would not destroy the object,
    // both events would run and the sum would be 11 instead of 1.
    gone.reset();

    queue.DrainEvents();
    EXPECT_EQ(ran, 1);
}

TEST(MainThreadQueue, EventsAfterAThrowingOneStayQueuedInOrder) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    queue.Post([] { throw std::runtime_error("handler failed"); });
    queue.Post([&] { ran.push_back(3); });
    queue.Post([&] { ran.push_back(4); });

    EXPECT_THROW(queue.DrainEvents(), std::runtime_error);
    EXPECT_THAT(ran, ElementsAre(1));
    // Of four events one ran, one threw and two remain: the throwing event is used up, so the next
    // drain does not meet it again.
    EXPECT_EQ(queue.PendingCount(), 2u);

    // Joins behind the leftovers, so the next drain runs 3 and 4 before 5.
    queue.Post([&] { ran.push_back(5); });
    queue.DrainEvents();
    EXPECT_THAT(ran, ElementsAre(1, 3, 4, 5));
}

TEST(MainThreadQueue, ClearDropsWaitingEventsUnrun) {
    MainThreadQueue queue;
    bool ran = false;
    queue.Post([&] { ran = true; });
    queue.Clear();

    EXPECT_EQ(queue.DrainEvents(), 0u);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace services
