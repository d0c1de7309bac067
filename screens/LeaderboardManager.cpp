/*
 * Passes sign-in, reports and screen requests on to the registry's game services. Awake fills the
 * shared achievement ids and ReportAchievement picks from them by number, so Awake, or
 * SetAchieveId itself, must have run before the first report. Screens are requested right after
 * sign-in is asked for, without waiting for its answer. Only a confirmed achievement is written to
 * the plain store.
 */
#include "screens/LeaderboardManager.h"

#include "config/ServiceIds.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/GameServices.h"
#include "platform/services/Services.h"
#include "run/SaveKeys.h"

namespace {

services::GameServices& Games() {
    return services::Services::Games();
}

// The result is a reference, so the fallback has to be a static that outlives the call.
const std::string& IdOf(int n) {
    static const std::string none;
    switch (n) {
        case 1:
            return LeaderboardManager::achieveId01;
        case 2:
            return LeaderboardManager::achieveId02;
        case 3:
            return LeaderboardManager::achieveId03;
        case 4:
            return LeaderboardManager::achieveId04;
        case 5:
            return LeaderboardManager::achieveId05;
        default:
            return none;
    }
}

}  // namespace

void LeaderboardManager::Awake() {
    // The game services are the registry's: there is no other social platform to choose.
    AuthenticateToGameCenter();
    SetAchieveId();
}

void LeaderboardManager::AuthenticateToGameCenter() {
    Games().SignIn([](bool) {});
}

void LeaderboardManager::SetAchieveId() {
    achieveId01 = ServiceIds::AchievementId(1);
    achieveId02 = ServiceIds::AchievementId(2);
    achieveId03 = ServiceIds::AchievementId(3);
    achieveId04 = ServiceIds::AchievementId(4);
    achieveId05 = ServiceIds::AchievementId(5);
}

void LeaderboardManager::ReportScore(std::int64_t score, const std::string& board) {
    Games().ReportScore(score, board);
}

void LeaderboardManager::ReportAchievement(int n) {
    // Checked first, because both the id and the save key are chosen by n.
    if (n < 1 || n > ServiceIds::kAchievementCount) return;
    // The handler holds only the key: it may run after this scene has gone.
    Games().ReportAchievementProgress(IdOf(n), 100.0,
                                      [key = SaveKeys::AchievementKey(n)](bool success) {
                                          if (success) engine::Prefs::SetInt(key, 1);
                                      });
}

void LeaderboardManager::ShowLeaderboard() {
    AuthenticateToGameCenter();
    Games().ShowLeaderboard({});
}

void LeaderboardManager::ShowAchievement() {
    AuthenticateToGameCenter();
    Games().ShowAchievements();
}

void LeaderboardManager::ShowBoard(int n) {
    // A number out of range keeps the previous board: after ShowBoard(3), ShowBoard(0) opens board
    // 3 again.
    if (n >= 1 && n <= ServiceIds::kLeaderboardCount) boardId = ServiceIds::LeaderboardId(n);
    Games().ShowLeaderboard(boardId);
}
