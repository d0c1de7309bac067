#include "platform/services/FakeGameServices.h"

#include <algorithm>
#include <utility>

namespace services {

void FakeGameServices::SignIn(std::function<void(bool signedIn)> onResult) {
    m_calls.push_back({Action::SignIn, {}});
    if (onResult) {
        m_queue.Post([onResult = std::move(onResult), ok = m_signInSucceeds] { onResult(ok); });
    }
}

void FakeGameServices::ReportScore(std::int64_t score, const std::string& boardId) {
    m_calls.push_back({Action::ReportScore, boardId, score});
}

void FakeGameServices::ReportAchievementProgress(const std::string& achievementId, double percent,
                                                 std::function<void(bool success)> onDone) {
    m_calls.push_back({Action::ReportAchievement, achievementId, 0, percent});
    if (onDone) {
        m_queue.Post([onDone = std::move(onDone), ok = m_achievementsSucceed] { onDone(ok); });
    }
}

void FakeGameServices::ShowLeaderboard(const std::string& boardId) {
    m_calls.push_back({Action::ShowLeaderboard, boardId});
}

void FakeGameServices::ShowAchievements() {
    m_calls.push_back({Action::ShowAchievements, {}});
}

int FakeGameServices::Count(Action action) const {
    return static_cast<int>(std::count_if(m_calls.begin(), m_calls.end(),
                                          [&](const Call& call) { return call.action == action; }));
}

}  // namespace services
