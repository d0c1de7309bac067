/*
 * Counts and logs each request as it is made, then posts the result to the queue if a callback was
 * given. Requests that take no callback end at the record.
 */
#include "platform/services/FakeGameServices.h"

#include <utility>

namespace services {

void FakeGameServices::SignIn(std::function<void(bool signedIn)> onResult) {
    Record({Action::SignIn, {}});
    if (onResult) {
        // The setting is copied at the call, so changing it later does not affect a result already
        // queued.
        m_queue.Post([onResult = std::move(onResult), ok = m_signInSucceeds] { onResult(ok); });
    }
}

void FakeGameServices::ReportScore(std::int64_t score, const std::string& boardId) {
    Record({Action::ReportScore, boardId, score});
}

void FakeGameServices::ReportAchievementProgress(const std::string& achievementId, double percent,
                                                 std::function<void(bool success)> onDone) {
    Record({Action::ReportAchievement, achievementId, 0, percent});
    if (onDone) {
        m_queue.Post([onDone = std::move(onDone), ok = m_achievementsSucceed] { onDone(ok); });
    }
}

void FakeGameServices::ShowLeaderboard(const std::string& boardId) {
    Record({Action::ShowLeaderboard, boardId});
}

void FakeGameServices::ShowAchievements() {
    Record({Action::ShowAchievements, {}});
}

void FakeGameServices::Record(Call call) {
    // The action is read before the call is moved into the log.
    ++m_counts[static_cast<int>(call.action)];
    m_calls.Add(std::move(call));
}

}  // namespace services
