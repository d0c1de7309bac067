#pragma once
// The content of stage play as data: the level offset of each mode, the line groups a level is
// stacked from, and the sixty levels. Heights, base speeds and the face each base line hands
// over follow from a row by fixed rules (the constants below), so a row is all there is to a
// level and the builder holds no level of its own.

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace config {

/// One group of stage lines, bottom up; closed by a base line above its last line. The code is
/// the face's slot count followed by a variant digit.
struct StageGroupRow {
    int code = 0;
    /// Pool tag of the group's ordinary lines.
    std::string_view tag;
    /// Ordinary lines of the group (the base line not counted).
    int lineCount = 0;
    /// Cells each piece of line k carries (the line's bcount), k = 0 .. lineCount - 1.
    std::array<int, 16> cells{};
};

/// One level: its groups bottom up (0 past the last), the face shown at the start (slot count),
/// the number of groups and the number of all its lines, base lines included.
struct StageLevelRow {
    int level = 0;
    std::array<int, 6> groups{};
    int firstFace = 0;
    int stageGroups = 0;
    int stageline = 0;
};

/// Modes 1..10 each play stages 1..30, mapped onto levels 1..60.
inline constexpr int kStageModes = 10;
inline constexpr int kStagesPerMode = 30;
inline constexpr int kStageLevels = 60;

/// Lines stand this far apart, from height 0 upwards.
inline constexpr float kLineSpacing = 2.0f;
/// Base slide speed of a level's first group; each later group slides this much faster.
inline constexpr float kFirstGroupSpeed = 2.0f;
inline constexpr float kGroupSpeedStep = 0.5f;
/// A stage line's slide speed is drawn from [base, base + this].
inline constexpr float kStageSpeedSpread = 0.5f;
/// A stage line's bar shrinks at stage * kBarSpeedPerStage + kBarSpeedBase.
inline constexpr float kBarSpeedPerStage = 0.07f;
inline constexpr float kBarSpeedBase = 3.0f;

/// Every group, in code order.
std::span<const StageGroupRow> StageGroups();
/// The group of that code, or nullptr (such a code builds nothing).
const StageGroupRow* FindStageGroup(int code);
/// Every level, 1 to 60 in order.
std::span<const StageLevelRow> StageLevels();
/// The row of that level, or nullptr outside 1..60.
const StageLevelRow* FindStageLevel(int level);
/// What stage play adds to a stage number to get its level, for modes 1..10; none otherwise.
std::optional<int> LevelOffset(int gamemode);
/// Slots of the face a group fills: the code without its variant digit.
constexpr int GroupSlots(int code) {
    return code / 10;
}
/// The face kind (1 two slots, 2 four, 3 nine, 4 sixteen) of a slot count; 0 for any other.
constexpr int FaceKindOfSlots(int slots) {
    switch (slots) {
        case 2:
            return 1;
        case 4:
            return 2;
        case 9:
            return 3;
        case 16:
            return 4;
        default:
            return 0;
    }
}

}  // namespace config
