#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/GameServices.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/SceneOverlay.h"

struct sqlite3;

namespace engine {
class Scene;
}

namespace services {

/// The desktop's game services: a profile of the player on this machine, kept in the save
/// database (its own tables beside the preference stores: the best score per board and the
/// progress per achievement), with its own leaderboard and achievement screens drawn over the
/// game. The player is always signed in. A database that cannot be used leaves the profile in
/// memory for this run, said once on the log; achievement reports then answer failure, so the
/// game reports them again later. Results come through the MainThreadQueue. Main thread only.
class LocalGameServices final : public GameServices {
  public:
    /// A board or achievement as its screen names it.
    struct Entry {
        std::string id;
        std::string title;
    };

    /// The canvas and control names of the screens, for tests and scripts.
    static constexpr const char* kCanvasName = "GamesCanvas";
    static constexpr const char* kCloseButton = "ButtonGamesClose";
    static constexpr const char* kTitleText = "GamesTitle";
    static constexpr const char* kRowsText = "GamesRows";      ///< the names column
    static constexpr const char* kValuesText = "GamesValues";  ///< the values column
    /// Draw order of the screens: above the game, below the house adverts.
    static constexpr int kSortingOrder = 900;

    /// `databaseFile` is the save database (its tables are added if missing); `boards` and
    /// `achievements` name what the screens list, in order. Results go to `queue`.
    LocalGameServices(
        const std::filesystem::path& databaseFile, MainThreadQueue& queue,
        std::vector<Entry> boards, std::vector<Entry> achievements,
        std::function<engine::Scene*()> activeScene = SceneOverlay::EngineActiveScene);
    ~LocalGameServices() override;
    LocalGameServices(const LocalGameServices&) = delete;
    LocalGameServices& operator=(const LocalGameServices&) = delete;

    void SignIn(std::function<void(bool signedIn)> onResult) override;
    /// Keeps the higher of the stored best and `score`.
    void ReportScore(std::int64_t score, const std::string& boardId) override;
    /// Keeps the higher progress; an achievement at 100 is unlocked.
    void ReportAchievementProgress(const std::string& achievementId, double percent,
                                   std::function<void(bool success)> onDone) override;
    void ShowLeaderboard(const std::string& boardId) override;
    void ShowAchievements() override;

    /// The best score of a board, if one was reported.
    std::optional<std::int64_t> BestScore(const std::string& boardId) const;
    /// The progress of an achievement (0 when never reported).
    double AchievementPercent(const std::string& achievementId) const;
    /// Whether the profile is kept in the database (false: memory only).
    bool Persistent() const { return m_db != nullptr; }
    /// The rows a screen shows: "title   best" per board ("-" with no score), or the
    /// achievements with "unlocked" or their percent.
    std::string LeaderboardText(const std::string& boardId) const;
    std::string AchievementText() const;
    /// The player closes the screen; false when none is up.
    bool Close();

  private:
    bool Open(const std::filesystem::path& file);
    void Load();
    bool Store(const char* sql, const std::string& id, double value);
    void ShowScreen(const std::string& title, const std::string& rows);

    MainThreadQueue& m_queue;
    std::vector<Entry> m_boards;
    std::vector<Entry> m_achievements;
    sqlite3* m_db = nullptr;
    std::vector<std::pair<std::string, std::int64_t>> m_scores;
    std::vector<std::pair<std::string, double>> m_progress;
    SceneOverlay m_overlay;
};

}  // namespace services
