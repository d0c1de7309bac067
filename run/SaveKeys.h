#pragma once
// Every key the game keeps in the preference stores, in one place. Rows of like values carry a
// two-digit number ("gstage07", "day03"); the first endless record is plain "tf".

#include <string>
#include <string_view>

namespace SaveKeys {

// Enciphered store.
/// The wallet total.
inline constexpr std::string_view kWallet = "dia";
/// 1 once the item tutorial was finished and paid.
inline constexpr std::string_view kItemTutorial = "slo";
/// The day of the month from which the next daily bonus may be claimed.
inline constexpr std::string_view kNextBonusDay = "daycheck";
/// Best floors of endless mode 1..10: "tf", "tf02" .. "tf10".
[[nodiscard]] std::string RecordKey(int mode);
/// Next stage to play of mode 1..10: "gstage01" .. "gstage10".
[[nodiscard]] std::string StageKey(int mode);
/// The date of chain day 1..6 of the daily bonus: "day01" .. "day06".
[[nodiscard]] std::string DayKey(int day);
/// Whether chain day 1..5 was claimed: "daybutton01" .. "daybutton05".
[[nodiscard]] std::string DayButtonKey(int day);

// Plain store.
inline constexpr std::string_view kShopHand = "ShopHand";
inline constexpr std::string_view kRate = "Rate";
inline constexpr std::string_view kLink = "Link";
inline constexpr std::string_view kWarning = "warning";
/// 1 once the game services accepted achievement 1..5: "ach01" .. "ach05".
[[nodiscard]] std::string AchievementKey(int number);

}  // namespace SaveKeys
