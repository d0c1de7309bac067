#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace services {

/// The platform's game services: sign-in, leaderboards and achievements, and their own screens.
/// Main thread only; results are delivered through the MainThreadQueue, never inside the call.
/// Callbacks may be empty.
class GameServices {
  public:
    virtual ~GameServices() = default;

    /// Asks to sign the local player in; `onResult(true)` once signed in, false on failure.
    virtual void SignIn(std::function<void(bool signedIn)> onResult) = 0;

    /// Sends `score` to the leaderboard `boardId`. Fire and forget.
    virtual void ReportScore(std::int64_t score, const std::string& boardId) = 0;

    /// Reports progress (percent, 100 = unlocked) of the achievement `achievementId`;
    /// `onDone(true)` when the service confirmed it.
    virtual void ReportAchievementProgress(const std::string& achievementId, double percent,
                                           std::function<void(bool success)> onDone) = 0;

    /// Opens the service's leaderboard screen at `boardId`, or at the list of all boards when
    /// `boardId` is empty.
    virtual void ShowLeaderboard(const std::string& boardId) = 0;

    /// Opens the service's achievement screen.
    virtual void ShowAchievements() = 0;
};

}  // namespace services
