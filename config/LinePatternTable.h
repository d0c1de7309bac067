#pragma once
// The endless generator's tables as data: the eleven patterns of rising difficulty that groups
// follow (and the base line that closes each), the two random patterns played from floor 56 on,
// and the slide speed range of each mode.

#include <optional>
#include <span>
#include <string_view>

namespace config {

/// One pattern. An empty value leaves the generator's current value as it is.
struct LinePatternRow {
    int pattern = 0;
    /// Pool tag of the pattern's lines.
    std::string_view tag;
    /// Cells each piece of an ordinary line carries.
    std::optional<int> lineBoxCount;
    /// Cells a group of this pattern delivers.
    std::optional<int> groupCellsLeft;
    /// Face kind handed over by the base line before a group of this pattern (1 two slots,
    /// 2 four, 3 nine, 4 sixteen).
    std::optional<int> linebox;
};

/// A random group: its pattern and the cells it delivers (the face's slots).
struct RandomGroupRow {
    int pattern = 0;
    int groupCellsLeft = 0;
};

/// The slide speed of a mode's lines is drawn from [lowest, highest].
struct LineSpeedRange {
    float lowest = 0;
    float highest = 0;
};

/// The pattern of the base line that closes a group.
inline constexpr int kBaseLinePattern = 100;
/// The first fixed pattern, and the last one the fixed order reaches.
inline constexpr int kFirstPattern = 1;
inline constexpr int kLastPattern = 11;
/// From this floor on, groups are random and pieces carry a random number of cells.
inline constexpr int kRandomFromFloor = 56;
/// Endless lines stand this far apart, from height 0 upwards.
inline constexpr float kEndlessLineSpacing = 2.0f;
/// A line's bar shrinks this much faster than the line slides.
inline constexpr float kBarSpeedOverSlide = 1.0f;

/// Patterns 1 to 11, then the base line's (100).
std::span<const LinePatternRow> LinePatterns();
/// The row of that pattern, or nullptr (such a pattern changes nothing).
const LinePatternRow* FindLinePattern(int pattern);
/// The two random groups, drawn with equal chance.
std::span<const RandomGroupRow> RandomGroups();
/// The speed range of modes 1..10; none for any other mode.
std::optional<LineSpeedRange> LineSpeedRangeOf(int gamemode);

}  // namespace config
