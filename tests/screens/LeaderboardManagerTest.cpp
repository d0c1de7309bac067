/*
 * Checks what the leaderboard component asks of the game service and what it stores from the
 * answers. The fake service records each call, and the tests read the latest one or count them by
 * action. An answer to an achievement report arrives in a later frame, so the tests run one frame
 * between sending a report and reading the stored flags.
 */
#include "screens/LeaderboardManager.h"

#include <gtest/gtest.h>

#include "config/ServiceIds.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/FakeGameServices.h"
#include "run/SaveKeys.h"
#include "tests/support/ServicesFixture.h"

using Action = services::FakeGameServices::Action;

namespace {

class Leaderboards : public ServicesFixture {
  protected:
    LeaderboardManager& manager() {
        return *Scene().Find("LeaderboardManager")->GetComponent<LeaderboardManager>();
    }
    // Needs at least one recorded call, which the sign-in at creation provides. Fetch it again
    // after each request, since it refers to the entry that was last at the time.
    const services::FakeGameServices::Call& LastCall() { return Games().Calls().back(); }
};

}  // namespace

TEST_F(Leaderboards, CreationSignsInAndSetsTheConfiguredAchievementIds) {
    EXPECT_EQ(Games().Count(Action::SignIn), 1);
    EXPECT_EQ(LeaderboardManager::achieveId01, ServiceIds::AchievementId(1));
    EXPECT_EQ(LeaderboardManager::achieveId05, ServiceIds::AchievementId(5));
    // Guards the two checks above, which would also pass if the configuration gave the same id for
    // every number.
    EXPECT_NE(LeaderboardManager::achieveId01, LeaderboardManager::achieveId05);
}

TEST_F(Leaderboards, ConfirmedAchievementStoresOnlyItsOwnFlag) {
    LeaderboardManager::ReportAchievement(3);
    ASSERT_EQ(LastCall().action, Action::ReportAchievement);
    EXPECT_EQ(LastCall().id, ServiceIds::AchievementId(3));
    EXPECT_DOUBLE_EQ(LastCall().percent, 100.0);
    EXPECT_EQ(engine::Prefs::GetInt("ach03", 0), 0) << "stored only when the service answers";
    Frames(1);
    // Reads all five flags, so a report that also marked a neighbour would fail; n == 3 compares
    // as 1 or 0.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(engine::Prefs::GetInt(SaveKeys::AchievementKey(n), 0), n == 3) << n;
}

TEST_F(Leaderboards, RefusedAchievementStoresNothing) {
    Games().SetAchievementReportsSucceed(false);
    LeaderboardManager::ReportAchievement(2);
    Frames(1);
    // Asks for the key itself, so even a stored 0 would fail.
    EXPECT_FALSE(engine::Prefs::HasKey("ach02"));
}

TEST_F(Leaderboards, AchievementNumbersOutsideOneToFiveSendNothing) {
    // 0 and 6 lie just outside the valid numbers; comparing counts shows that neither reached the
    // service.
    const int before = Games().Count(Action::ReportAchievement);
    LeaderboardManager::ReportAchievement(0);
    LeaderboardManager::ReportAchievement(6);
    EXPECT_EQ(Games().Count(Action::ReportAchievement), before);
}

TEST_F(Leaderboards, ScoreGoesToTheNamedBoard) {
    LeaderboardManager::ReportScore(57, ServiceIds::LeaderboardId(4));
    EXPECT_EQ(LastCall().action, Action::ReportScore);
    EXPECT_EQ(LastCall().score, 57);
    EXPECT_EQ(LastCall().id, ServiceIds::LeaderboardId(4));
}

TEST_F(Leaderboards, ShowBoardPicksTheBoardAndKeepsTheLastValidOne) {
    const struct {
        // The rows share one manager, so their order matters: 13 comes first while no board has
        // been picked, and after 3 the invalid 13 and 0 both show board 3 again.
        int n;
        int shownBoard;  // 0: the empty id
    } cases[] = {{13, 0}, {11, 11}, {12, 12}, {3, 3}, {13, 3}, {0, 3}};
    for (const auto& c : cases) {
        manager().ShowBoard(c.n);
        EXPECT_EQ(LastCall().action, Action::ShowLeaderboard);
        EXPECT_EQ(LastCall().id, ServiceIds::LeaderboardId(c.shownBoard)) << c.n;
    }
    EXPECT_EQ(Games().Count(Action::SignIn), 1) << "ShowBoard asks for no sign-in";
}

TEST_F(Leaderboards, HomeControlsSignInThenOpenTheScreens) {
    Reveal("startPanel");
    ASSERT_TRUE(Press("ButtonLeaderboard"));
    ASSERT_TRUE(Press("ButtonAchievement"));
    const auto& calls = Games().Calls();
    ASSERT_GE(calls.size(), 5u);
    // Counting from the end leaves out whatever was called before the two presses, each of which
    // adds a sign-in and a screen.
    const auto n = calls.size();
    EXPECT_EQ(calls[n - 4].action, Action::SignIn);
    EXPECT_EQ(calls[n - 3].action, Action::ShowLeaderboard);
    EXPECT_EQ(calls[n - 3].id, "");
    EXPECT_EQ(calls[n - 2].action, Action::SignIn);
    EXPECT_EQ(calls[n - 1].action, Action::ShowAchievements);
}
