#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/BoundedLog.h"
#include "platform/services/GameServices.h"
#include "platform/services/MainThreadQueue.h"

namespace services {

/// Recording game services for tests (the newest engine::BoundedLog::kDefaultCapacity requests
/// are kept; Count() counts them all). Every request succeeds unless told otherwise; results are
/// posted to the queue, so they arrive at the next DrainEvents(). Main thread only.
class FakeGameServices final : public GameServices {
  public:
    enum class Action { SignIn, ReportScore, ReportAchievement, ShowLeaderboard, ShowAchievements };

    /// One request the game made.
    struct Call {
        Action action;
        std::string id{};        ///< board or achievement id; empty for the others
        std::int64_t score = 0;  ///< ReportScore only
        double percent = 0.0;    ///< ReportAchievement only
    };

    /// Results go to `queue`.
    explicit FakeGameServices(MainThreadQueue& queue) : m_queue(queue) {}

    void SignIn(std::function<void(bool signedIn)> onResult) override;
    void ReportScore(std::int64_t score, const std::string& boardId) override;
    void ReportAchievementProgress(const std::string& achievementId, double percent,
                                   std::function<void(bool success)> onDone) override;
    void ShowLeaderboard(const std::string& boardId) override;
    void ShowAchievements() override;

    /// Whether later sign-ins succeed (initially true).
    void SetSignInSucceeds(bool succeeds) { m_signInSucceeds = succeeds; }

    /// Whether later achievement reports are confirmed (initially true).
    void SetAchievementReportsSucceed(bool succeed) { m_achievementsSucceed = succeed; }

    /// The newest requests, in order.
    const std::vector<Call>& Calls() const { return m_calls.Entries(); }
    /// The same with their sequence numbers, to read what came since a given request.
    const engine::BoundedLog<Call>& CallLog() const { return m_calls; }

    /// How many requests of `action` were made, forgotten ones included.
    int Count(Action action) const { return m_counts[static_cast<int>(action)]; }

  private:
    void Record(Call call);

    MainThreadQueue& m_queue;
    engine::BoundedLog<Call> m_calls;
    int m_counts[5] = {};
    bool m_signInSucceeds = true;
    bool m_achievementsSucceed = true;
};

}  // namespace services
