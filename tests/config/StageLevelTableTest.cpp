/*
 * Checks that the stage tables fit together: group rows describe the lines that fill a face, level
 * rows list groups by code, and mode offsets turn a mode's stage into a level. The tables are
 * walked row by row and their totals worked out again from the parts. An edit to a group can
 * therefore break the level rows that use it.
 */
#include "config/StageLevelTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace config;

namespace {

// Adds up only the first lineCount entries; the rest of the fixed array is padding, checked
// separately to be zero.
int CellsOf(const StageGroupRow& group) {
    int sum = 0;
    for (int k = 0; k < group.lineCount; ++k) sum += group.cells[static_cast<std::size_t>(k)];
    return sum;
}

}  // namespace

TEST(StageLevelTable, EveryGroupFillsItsFaceExactlyWithLinesOfItsTag) {
    std::set<int> codes;
    for (const StageGroupRow& group : StageGroups()) {
        SCOPED_TRACE(group.code);
        // insert reports false in second when the code is already in the set.
        EXPECT_TRUE(codes.insert(group.code).second) << "code listed twice";
        const int slots = GroupSlots(group.code);
        EXPECT_NE(FaceKindOfSlots(slots), 0) << "no face of " << slots << " slots";
        EXPECT_EQ(group.tag, "line" + std::to_string(slots));
        EXPECT_EQ(CellsOf(group), slots);
        for (std::size_t k = 0; k < group.cells.size(); ++k) {
            if (static_cast<int>(k) < group.lineCount)
                EXPECT_GE(group.cells[k], 1) << "line " << k << " carries nothing";
            else
                EXPECT_EQ(group.cells[k], 0) << "cells past the last line";
        }
    }
    EXPECT_EQ(codes.size(), 16u);
}

TEST(StageLevelTable, EveryLevelRowAgreesWithItsGroups) {
    ASSERT_EQ(StageLevels().size(), static_cast<std::size_t>(kStageLevels));
    int expectedLevel = 1;
    for (const StageLevelRow& row : StageLevels()) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(row.level, expectedLevel++);
        // These bounds are asserted because the checks below read groups[0] and take stageGroups
        // as the end of the used entries.
        ASSERT_GE(row.stageGroups, 1);
        ASSERT_LE(row.stageGroups, static_cast<int>(row.groups.size()));
        int lines = 0;
        for (std::size_t i = 0; i < row.groups.size(); ++i) {
            if (static_cast<int>(i) >= row.stageGroups) {
                EXPECT_EQ(row.groups[i], 0) << "a group past stageGroups";
                continue;
            }
            const StageGroupRow* group = FindStageGroup(row.groups[i]);
            ASSERT_NE(group, nullptr) << "unknown group " << row.groups[i];
            // Each group takes one line more than its lineCount, so two groups of 2 and 3 lines
            // need a stageline of 3 + 4 = 7.
            lines += group->lineCount + 1;
        }
        EXPECT_EQ(row.stageline, lines);
        EXPECT_EQ(row.firstFace, GroupSlots(row.groups[0]));
        // A whole level is spawned within one frame from the pool.
        EXPECT_LE(lines, 44);
    }
}

TEST(StageLevelTable, LookUpsRefuseWhatHasNoRow) {
    EXPECT_EQ(FindStageLevel(0), nullptr);
    EXPECT_EQ(FindStageLevel(61), nullptr);
    EXPECT_EQ(FindStageLevel(1)->level, 1);
    EXPECT_EQ(FindStageLevel(60)->level, 60);
    for (int code : {0, 20, 22, 97, 160, 169, 1610}) EXPECT_EQ(FindStageGroup(code), nullptr);
}

TEST(StageLevelTable, ModesMapTheirThirtyStagesIntoTheTableEndingOnTheLastLevel) {
    EXPECT_FALSE(LevelOffset(0).has_value());
    EXPECT_FALSE(LevelOffset(kStageModes + 1).has_value());
    EXPECT_EQ(*LevelOffset(1), 0);
    // The last stage of the last mode must be the last level, with no level left over and none
    // beyond the table.
    EXPECT_EQ(*LevelOffset(kStageModes) + kStagesPerMode, kStageLevels);
    // Below zero, because the first mode's offset is 0 and must still count as a rise.
    int previous = -1;
    for (int mode = 1; mode <= kStageModes; ++mode) {
        SCOPED_TRACE(mode);
        const int offset = *LevelOffset(mode);
        EXPECT_GT(offset, previous) << "a later mode starts further in";
        previous = offset;
        // Looking up the first and last stage is enough for the whole mode, since the level rows
        // are numbered without gaps.
        EXPECT_NE(FindStageLevel(1 + offset), nullptr);
        EXPECT_NE(FindStageLevel(kStagesPerMode + offset), nullptr);
    }
}

TEST(StageLevelTable, FaceKindsOfTheFourFaces) {
    EXPECT_EQ(FaceKindOfSlots(2), 1);
    EXPECT_EQ(FaceKindOfSlots(4), 2);
    EXPECT_EQ(FaceKindOfSlots(9), 3);
    EXPECT_EQ(FaceKindOfSlots(16), 4);
    // Sizes right beside the real ones must give 0, not the nearest face.
    for (int slots : {0, 1, 3, 8, 15, 17}) EXPECT_EQ(FaceKindOfSlots(slots), 0);
}
