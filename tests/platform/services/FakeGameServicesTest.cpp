/*
 * Checks a fake of the online game services whose sign-in and achievement answers travel through a
 * MainThreadQueue, so a callback fires only when the test drains that queue. Setters choose
 * beforehand whether an answer is success or failure, and requests are logged with their arguments
 * for later inspection.
 */
#include "platform/services/FakeGameServices.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/services/MainThreadQueue.h"

namespace services {
namespace {

using Action = FakeGameServices::Action;

TEST(FakeGameServices, AnswersArriveOnlyAtTheDrain) {
    MainThreadQueue queue;
    FakeGameServices games(queue);
    // An optional tells an answer of false apart from no answer yet, which a plain bool could not.
    std::optional<bool> signedIn;
    std::optional<bool> confirmed;
    games.SignIn([&](bool ok) { signedIn = ok; });
    games.ReportAchievementProgress("achievement-3", 100.0, [&](bool ok) { confirmed = ok; });

    EXPECT_FALSE(signedIn.has_value());
    EXPECT_FALSE(confirmed.has_value());
    queue.DrainEvents();
    EXPECT_EQ(signedIn, true);
    EXPECT_EQ(confirmed, true);
}

TEST(FakeGameServices, TestDecidesFailure) {
    MainThreadQueue queue;
    FakeGameServices games(queue);
    games.SetSignInSucceeds(false);
    games.SetAchievementReportsSucceed(false);
    std::optional<bool> signedIn;
    std::optional<bool> confirmed;
    games.SignIn([&](bool ok) { signedIn = ok; });
    games.ReportAchievementProgress("achievement-1", 100.0, [&](bool ok) { confirmed = ok; });

    queue.DrainEvents();
    EXPECT_EQ(signedIn, false);
    EXPECT_EQ(confirmed, false);
}

TEST(FakeGameServices, RecordsEachRequestWithItsArguments) {
    MainThreadQueue queue;
    FakeGameServices games(queue);
    // An empty callback is accepted: the request is still logged but no answer is queued, which is
    // why PendingCount is 0 at the end.
    games.SignIn({});
    // 4'000'000'000 is above the 32-bit signed maximum of 2'147'483'647, so a score narrowed on
    // its way into the log would fail the comparison below.
    games.ReportScore(4'000'000'000LL, "board-endless-3");
    games.ReportAchievementProgress("achievement-5", 100.0, {});
    games.ShowLeaderboard("");
    games.ShowAchievements();

    const auto& calls = games.Calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].action, Action::SignIn);
    EXPECT_EQ(calls[1].action, Action::ReportScore);
    EXPECT_EQ(calls[1].id, "board-endless-3");
    EXPECT_EQ(calls[1].score, 4'000'000'000LL);
    EXPECT_EQ(calls[2].action, Action::ReportAchievement);
    EXPECT_EQ(calls[2].id, "achievement-5");
    EXPECT_DOUBLE_EQ(calls[2].percent, 100.0);
    EXPECT_EQ(calls[3].action, Action::ShowLeaderboard);
    EXPECT_EQ(calls[3].id, "");
    EXPECT_EQ(calls[4].action, Action::ShowAchievements);
    EXPECT_EQ(games.Count(Action::ReportScore), 1);
    EXPECT_EQ(queue.PendingCount(), 0u);
}

}  // namespace
}  // namespace services
