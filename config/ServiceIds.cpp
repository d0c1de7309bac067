/*
 * Holds the achievement and leaderboard ids with their titles and hands them out as freshly built
 * strings. Single lookups turn a number counted from 1 into an array index, while the list
 * functions pair the id and title found at the same index, so both arrays of a pair must keep the
 * same order.
 */
#include "config/ServiceIds.h"

namespace ServiceIds {

namespace {

// The count constant fixes the array size: a missing entry would compile as an empty id, an extra
// one would not compile.
constexpr std::array<std::string_view, kAchievementCount> kAchievementIds = {
    "plinkrow.achievement.floors010", "plinkrow.achievement.floors100",
    "plinkrow.achievement.floors200", "plinkrow.achievement.floors400",
    "plinkrow.achievement.floors800"};
constexpr std::array<std::string_view, kAchievementCount> kAchievementTitles = {
    "Climb 10 floors", "Climb 100 floors", "Climb 200 floors", "Climb 400 floors",
    "Climb 800 floors"};

// The totals must stay at entries 11 and 12, where kEndlessTotalBoard and kStageTotalBoard point.
constexpr std::array<std::string_view, kLeaderboardCount> kLeaderboardIds = {
    "plinkrow.board.endless01", "plinkrow.board.endless02",    "plinkrow.board.endless03",
    "plinkrow.board.endless04", "plinkrow.board.endless05",    "plinkrow.board.endless06",
    "plinkrow.board.endless07", "plinkrow.board.endless08",    "plinkrow.board.endless09",
    "plinkrow.board.endless10", "plinkrow.board.endlessTotal", "plinkrow.board.stageTotal"};
constexpr std::array<std::string_view, kLeaderboardCount> kLeaderboardTitles = {
    "Endless Box",      "Endless Circle", "Endless Triangle", "Endless Diamond",
    "Endless Heart",    "Endless Clover", "Endless Spade",    "Endless Star",
    "Endless Crescent", "Endless Snow",   "Endless total",    "Stage total"};

}  // namespace

std::vector<std::string> StorePackageIds() {
    // This game's own id comes first, then the others in link order.
    std::vector<std::string> ids{std::string(kGamePackageId)};
    for (std::string_view id : kOtherGamePackageIds) ids.emplace_back(id);
    return ids;
}

std::string AchievementId(int n) {
    // n = 5 reads the last entry, index 4; 0 and 6 give an empty string.
    if (n < 1 || n > kAchievementCount) return {};
    return std::string(kAchievementIds[n - 1]);
}

std::string LeaderboardId(int board) {
    if (board < 1 || board > kLeaderboardCount) return {};
    return std::string(kLeaderboardIds[board - 1]);
}

std::vector<NamedId> Achievements() {
    std::vector<NamedId> all;
    for (int i = 0; i < kAchievementCount; ++i)
        all.push_back({std::string(kAchievementIds[i]), std::string(kAchievementTitles[i])});
    return all;
}

std::vector<NamedId> Leaderboards() {
    std::vector<NamedId> all;
    for (int i = 0; i < kLeaderboardCount; ++i)
        all.push_back({std::string(kLeaderboardIds[i]), std::string(kLeaderboardTitles[i])});
    return all;
}

}  // namespace ServiceIds
