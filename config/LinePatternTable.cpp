/*
 * Fixed tables for the endless generator with small lookups over them. Callers get spans or
 * pointers into static constants, which stay valid for the whole run, except for speed ranges,
 * which are copied out.
 */
#include "config/LinePatternTable.h"

#include <algorithm>
#include <array>

namespace config {

namespace {

// Group cells are a multiple of the cells per piece: pattern 4 deals 8 cells in twos, pattern 8
// deals 15 in threes, each one short of its face.
constexpr LinePatternRow kPatterns[] = {
    {1, "line2", 1, 2, 1},
    {2, "line4", 1, 4, 2},
    {3, "line9", 1, 9, 3},
    {4, "line9", 2, 8, 3},
    {5, "line9", 3, 9, 3},
    {6, "line16", 1, 16, 4},
    {7, "line16", 2, 16, 4},
    {8, "line16", 3, 15, 4},
    {9, "line16", 4, 16, 4},
    {10, "line9", std::nullopt, std::nullopt, 3},
    {11, "line16", std::nullopt, std::nullopt, 4},
    {kBaseLinePattern, "bline", std::nullopt, std::nullopt, std::nullopt},
};

constexpr RandomGroupRow kRandomGroups[] = {{10, 9}, {11, 16}};

constexpr std::array<LineSpeedRange, 10> kSpeeds = {{
    {1.5f, 2.5f},
    {2.0f, 2.5f},
    {2.0f, 3.0f},
    {2.5f, 3.0f},
    {2.5f, 3.5f},
    {3.0f, 3.5f},
    {3.0f, 4.0f},
    {3.5f, 4.0f},
    {3.5f, 4.5f},
    {4.0f, 4.5f},
}};

}  // namespace

std::span<const LinePatternRow> LinePatterns() {
    return kPatterns;
}

const LinePatternRow* FindLinePattern(int pattern) {
    const auto* it =
        std::find_if(std::begin(kPatterns), std::end(kPatterns),
                     [pattern](const LinePatternRow& row) { return row.pattern == pattern; });
    return it == std::end(kPatterns) ? nullptr : it;
}

std::span<const RandomGroupRow> RandomGroups() {
    return kRandomGroups;
}

std::optional<LineSpeedRange> LineSpeedRangeOf(int gamemode) {
    if (gamemode < 1 || gamemode > static_cast<int>(kSpeeds.size())) return std::nullopt;
    // Modes count from 1: mode 1 reads entry 0 (1.5 to 2.5).
    return kSpeeds[static_cast<std::size_t>(gamemode - 1)];
}

}  // namespace config
