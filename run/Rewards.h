#pragma once
// The diamond amounts of the bonuses and rewarded adverts, in one place: the screens show these
// and the payouts pay these. The boost doubles the end-of-run bonuses when they are paid.

namespace Rewards {

/// The daily bonus of chain day 1..6.
[[nodiscard]] constexpr int DayBonus(int day) {
    return 50 * day;
}
/// Watching an advert on the daily bonus pays twice the day's bonus.
[[nodiscard]] constexpr int DailyAdvert(int dayBonus) {
    return 2 * dayBonus;
}
/// Watching an advert at the endless game over pays twice the end-of-run bonus.
[[nodiscard]] constexpr int EndlessAdvert(int bonus) {
    return 2 * bonus;
}
/// The first-clear bonus of a stage.
[[nodiscard]] constexpr int StageClearBonus(int stage) {
    return stage + 10;
}
/// Watching an advert at a stage clear.
[[nodiscard]] constexpr int StageClearAdvert(int stage) {
    return 2 * stage + 20;
}
/// Watching an advert at a stage game over.
inline constexpr int kStageOverAdvert = 20;
/// Finishing the item tutorial.
inline constexpr int kItemTutorial = 100;

}  // namespace Rewards
