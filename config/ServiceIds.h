#pragma once
// The identifiers this game holds at the outside services: its store package and those of the
// maker's other games, the three advert units, the five achievements and the twelve
// leaderboards. They are configuration: the game reads them, nothing builds them from input.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ServiceIds {

/// This game's store package (the rate control, and the fifth link of the home screen).
inline constexpr std::string_view kGamePackageId = "com.quorvale.plinkrow";

/// The maker's other games, in the order of the "more games" links 1 .. 5.
inline constexpr std::array<std::string_view, 5> kOtherGamePackageIds = {
    "com.quorvale.stackdrop", "com.quorvale.tilerush", "com.quorvale.hexamerge",
    "com.quorvale.colorloop", "com.quorvale.blockfall"};

/// The names of those games, as the "more games" links show them.
inline constexpr std::array<std::string_view, 5> kOtherGameTitles = {
    "Stack Drop", "Tile Rush", "Hexa Merge", "Color Loop", "Block Fall"};
/// The same titles as their Korean store pages give them.
inline constexpr std::array<std::string_view, 5> kOtherGameTitlesKo = {
    "스택 드롭", "타일 러시", "헥사 머지", "컬러 루프", "블록 폴"};

/// Every package id a store page may be opened for (the store opener refuses all others).
std::vector<std::string> StorePackageIds();

/// The advert units: one banner, one interstitial, one rewarded.
inline constexpr std::string_view kBannerUnitId = "plinkrow-banner-bottom";
inline constexpr std::string_view kInterstitialUnitId = "plinkrow-interstitial";
inline constexpr std::string_view kRewardedUnitId = "plinkrow-rewarded";

/// The five achievements: reaching more than 10, 100, 200, 400 and 800 floors in one run.
inline constexpr int kAchievementCount = 5;
/// The twelve leaderboards: boards 1 .. 10 the endless modes, 11 the endless total, 12 the
/// stage total.
inline constexpr int kLeaderboardCount = 12;
inline constexpr int kEndlessTotalBoard = 11;
inline constexpr int kStageTotalBoard = 12;

/// The id of achievement n (1 .. 5); empty for any other n.
std::string AchievementId(int n);
/// The id of leaderboard n (1 .. 12); empty for any other n.
std::string LeaderboardId(int board);

/// A name a person reads for an id, for the local game-services screens.
struct NamedId {
    std::string id;
    std::string title;
};
/// The achievements with their names, in number order.
std::vector<NamedId> Achievements();
/// The leaderboards with their names, in board order.
std::vector<NamedId> Leaderboards();

}  // namespace ServiceIds
