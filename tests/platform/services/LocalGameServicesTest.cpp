/*
 * Checks game services that live on the device: best scores and achievement percentages are kept
 * in a database file, and leaderboards and achievements are drawn as a panel in an engine scene.
 * Each test has its own temporary folder, and building a second services object on the same file
 * plays the part of the next launch. Sign-in and achievement answers come through the queue, while
 * scores can be read back at once.
 */
#include "platform/services/LocalGameServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace services {
namespace {

class LocalGames : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "plinkrow-games-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and the
        // string then holds the name of the folder it created.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    // Services are locals or temporaries of the test body, so they are destroyed before the folder
    // holding their database is removed.
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::unique_ptr<LocalGameServices> Make() {
        return std::make_unique<LocalGameServices>(
            folder / "prefs.db", queue,
            std::vector<LocalGameServices::Entry>{{"b1", "Endless Box"}, {"b2", "Stage total"}},
            std::vector<LocalGameServices::Entry>{{"a1", "Climb 10 floors"},
                                                  {"a2", "Climb 100 floors"}},
            [this] { return &scene; });
    }
    std::string TextOf(const char* name) {
        // The lookup result is used without a null check, so a Show call must have built the
        // screen first.
        return scene.FindIncludingInactive(name)->GetComponent<engine::Text>()->text();
    }

    std::filesystem::path folder;
    MainThreadQueue queue;
    engine::Scene scene{"test"};
};

TEST_F(LocalGames, SignInAlwaysSucceedsThroughTheQueue) {
    auto games = Make();
    int answers = 0;
    // Adding the bool counts only successes, so 1 means that exactly one answer of true arrived.
    games->SignIn([&](bool ok) { answers += ok; });
    EXPECT_EQ(answers, 0);
    queue.DrainEvents();
    EXPECT_EQ(answers, 1);
}

TEST_F(LocalGames, BoardsKeepTheBestScoreAcrossLaunches) {
    {
        // The inner block destroys this object before the next one opens the same file, as a
        // restart would.
        auto games = Make();
        ASSERT_TRUE(games->Persistent());
        games->ReportScore(40, "b1");
        // Lower than the 40 already stored, so it must not replace it.
        games->ReportScore(25, "b1");
        games->ReportScore(7, "b2");
    }
    auto again = Make();
    EXPECT_EQ(again->BestScore("b1"), 40);
    EXPECT_EQ(again->BestScore("b2"), 7);
    // A board without a score gives no value, which keeps it distinct from a score of 0.
    EXPECT_FALSE(again->BestScore("b3").has_value());
}

TEST_F(LocalGames, AchievementReportIsConfirmedAndKept) {
    {
        auto games = Make();
        bool confirmed = false;
        games->ReportAchievementProgress("a2", 100.0, [&](bool ok) { confirmed = ok; });
        queue.DrainEvents();
        EXPECT_TRUE(confirmed);
        // A later, lower report must not take back progress: 50 after 100 leaves 100, shown as
        // "unlocked" below.
        games->ReportAchievementProgress("a2", 50.0, {});
    }
    EXPECT_DOUBLE_EQ(Make()->AchievementPercent("a2"), 100.0);
    EXPECT_EQ(Make()->AchievementText(), "Climb 10 floors   0%\nClimb 100 floors   unlocked");
}

TEST_F(LocalGames, UnusableDatabaseKeepsPlayingAndRefusesAchievements) {
    std::filesystem::create_directories(folder / "prefs.db");  // a folder where the file goes
    auto games = Make();
    EXPECT_FALSE(games->Persistent());
    // Without a usable file, scores still work in memory for this object, but an achievement is
    // answered with false because it was not stored.
    games->ReportScore(9, "b1");
    EXPECT_EQ(games->BestScore("b1"), 9);
    // Starts as true so that the false checked below can only come from the callback.
    bool answer = true;
    games->ReportAchievementProgress("a1", 100.0, [&](bool ok) { answer = ok; });
    queue.DrainEvents();
    EXPECT_FALSE(answer) << "the game must report it again later";
}

TEST_F(LocalGames, ScreensListTheBoardsOrOneAndCloseThemselves) {
    auto games = Make();
    games->ReportScore(31, "b1");
    games->ShowLeaderboard("");
    engine::GameObject* panel = scene.FindIncludingInactive("GamesPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(TextOf(LocalGameServices::kTitleText), "LEADERBOARDS");
    EXPECT_EQ(TextOf(LocalGameServices::kRowsText), "Endless Box\nStage total");
    // Names and values are separate texts whose lines pair up by position, and a dash marks a
    // board without a score.
    EXPECT_EQ(TextOf(LocalGameServices::kValuesText), "31\n-");
    EXPECT_EQ(games->LeaderboardText(""), "Endless Box   31\nStage total   -");
    // An empty id lists all the boards; a given id narrows the open panel to that board and uses
    // its name as the title.
    games->ShowLeaderboard("b2");
    EXPECT_EQ(TextOf(LocalGameServices::kTitleText), "Stage total");
    EXPECT_EQ(TextOf(LocalGameServices::kRowsText), "Stage total");
    EXPECT_EQ(TextOf(LocalGameServices::kValuesText), "-");
    ASSERT_TRUE(scene.FindIncludingInactive(LocalGameServices::kCloseButton)
                    ->GetComponent<engine::Button>()
                    ->Press());
    EXPECT_FALSE(panel->activeSelf());
    // The button has already closed the panel, so there is nothing left to close and the call
    // returns false.
    EXPECT_FALSE(games->Close());
    games->ShowAchievements();
    EXPECT_EQ(TextOf(LocalGameServices::kTitleText), "ACHIEVEMENTS");
}

}  // namespace
}  // namespace services
