/*
 * Builds the store keys for numbered values; changing a spelling would lose what players have
 * already saved under it.
 */
#include "run/SaveKeys.h"

namespace {

// Pads below 10 only: 7 gives 07, 10 gives 10.
std::string Numbered(std::string_view prefix, int n) {
    return std::string(prefix) + (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

namespace SaveKeys {

std::string RecordKey(int mode) {
    return mode == 1 ? std::string("tf") : Numbered("tf", mode);
}

std::string StageKey(int mode) {
    return Numbered("gstage", mode);
}

std::string DayKey(int day) {
    return Numbered("day", day);
}

std::string DayButtonKey(int day) {
    return Numbered("daybutton", day);
}

std::string AchievementKey(int number) {
    return Numbered("ach", number);
}

}  // namespace SaveKeys
