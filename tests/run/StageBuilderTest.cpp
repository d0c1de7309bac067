/*
 * Builds stages from the level table and inspects the lines that end up active in the scene. Some
 * tests go through mode and stage selection and let a frame perform the build, while others set
 * the level and call the builder directly. The second way needs ClearLines() between builds, so
 * that lines of the previous level are not counted. Lines stand 2 units apart from the bottom up,
 * and a base line closes each group, which is how the checks split a stage into groups.
 */
#include "run/StageBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "config/StageLevelTable.h"
#include "tests/run/LineFixture.h"

using namespace StateCode;

namespace {

class StageBuild : public LineFixture {
  protected:
    /// Chooses mode and stage as the selection screens do, then builds the stage as state 21.
    void StartStage(int mode, int stage) {
        // Choosing a mode overwrites the stage with that mode's next one, so the stage has to be
        // set afterwards. Setting the stage also works out the level.
        gm().stages.SetGameMode(mode);
        gm().stages.SetStage(stage);
        GameManager::state = kStageAsked;
        Frames(1);
        ASSERT_EQ(GameManager::state, kStageCountdown);
    }
    bool Shown(engine::GameObject* face) { return face && face->activeSelf(); }
    /// The lines of a build, split into groups at their base lines.
    static std::vector<std::vector<Spawned>> Groups(const std::vector<Spawned>& lines) {
        // Starts with one open group, and each base line closes it and opens another. Two ordinary
        // lines and a base line give one group of three, and the empty group opened after the last
        // base line is dropped. Lines after the last base line would stay as an unclosed group,
        // and no lines at all give no groups.
        std::vector<std::vector<Spawned>> groups(1);
        for (const Spawned& s : lines) {
            groups.back().push_back(s);
            if (s.IsBase()) groups.emplace_back();
        }
        if (groups.back().empty()) groups.pop_back();
        return groups;
    }
};

}  // namespace

TEST_F(StageBuild, FirstStageOfTheFirstModeIsTwoLinesAndABaseLine) {
    StartStage(1, 1);
    EXPECT_EQ(int(gm().stages.level), 1);
    EXPECT_EQ(int(gm().stages.stageGroups), 1);
    // The line count includes the base line: two ordinary lines plus one.
    EXPECT_EQ(int(GameManager::stageline), 3);
    EXPECT_TRUE(Shown(gm().box2));
    EXPECT_FALSE(Shown(gm().box4) || Shown(gm().box9) || Shown(gm().box16));

    const std::vector<Spawned> lines = ActiveLines();
    ASSERT_EQ(lines.size(), 3u);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lines[k].tag, "line2");
        EXPECT_FLOAT_EQ(lines[k].y, 2.0f * k);
        EXPECT_EQ(lines[k].bcount, 1);
        EXPECT_GE(std::fabs(lines[k].lineSpeed), 2.0f);
        EXPECT_LE(std::fabs(lines[k].lineSpeed), 2.5f);
        EXPECT_FLOAT_EQ(lines[k].lineScaleSpeed, 3.07f);
        EXPECT_EQ(lines[k].color, GameManager::boxsColor);
    }
    // Speeds are signed, so a negative product means opposite directions. The size of each speed
    // was checked above without its sign.
    EXPECT_LT(lines[0].lineSpeed * lines[1].lineSpeed, 0.0f) << "both slide the same way";
    EXPECT_EQ(lines[2].tag, "bline");
    EXPECT_FLOAT_EQ(lines[2].y, 4.0f);
    EXPECT_EQ(lines[2].lineSet, 0);
    EXPECT_EQ(lines[2].lineSetC, 0);
}

TEST_F(StageBuild, LastStageOfTheLastModeStacksSixFasterGroups) {
    GameManager::gstage10 = 30;
    StartStage(10, 30);
    EXPECT_EQ(int(gm().stages.level), 60);
    EXPECT_EQ(int(gm().stages.stageGroups), 6);
    EXPECT_EQ(int(GameManager::stageline), 41);
    EXPECT_TRUE(Shown(gm().box16));

    const std::vector<Spawned> lines = ActiveLines();
    ASSERT_EQ(lines.size(), 41u) << "the pool left lines of the last level out";
    const auto groups = Groups(lines);
    ASSERT_EQ(groups.size(), 6u);
    // Half the distance between two starts is the number of lines in the lower group, base line
    // included: 14 / 2 = 7, then 5, 9, 7 and 7. That makes 35, so the last group has 6 of the 41
    // lines and ends at y 80.
    const float starts[] = {0, 14, 24, 42, 56, 70};
    // Stage 30 gives 30 * 0.07 + 3 = 5.1, where stage 1 in the test above gives 3.07.
    const float bar = 30 * 0.07f + 3;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        SCOPED_TRACE(g);
        // The slowest speed rises by 0.5 per group, so the sixth group (g = 5) moves at 4.5 to
        // 5.0.
        const float base = 2.0f + 0.5f * static_cast<float>(g);
        EXPECT_FLOAT_EQ(groups[g].front().y, starts[g]);
        EXPECT_TRUE(groups[g].back().IsBase());
        EXPECT_EQ(groups[g].back().lineSet, 0) << "every group of level 60 keeps the face";
        int cells = 0;
        for (const Spawned& s : groups[g]) {
            if (s.IsBase()) continue;
            cells += s.bcount;
            EXPECT_EQ(s.tag, "line16");
            EXPECT_GE(std::fabs(s.lineSpeed), base);
            EXPECT_LE(std::fabs(s.lineSpeed), base + 0.5f);
            EXPECT_FLOAT_EQ(s.lineScaleSpeed, bar);
        }
        // A line can hold several cells, so the cells and not the lines must add up to the sixteen
        // slots of the face.
        EXPECT_EQ(cells, 16);
    }
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_FLOAT_EQ(lines[i].y - lines[i - 1].y, 2);
}

TEST_F(StageBuild, BaseLineHandsOverTheFaceOnlyWhereTheNextGroupNeedsAnother) {
    struct Case {
        int level;
        int firstFace;
        std::vector<int> lineSets;  // of the base lines, bottom up
    };
    // A base line carries 3 to switch to the nine-slot face, 4 to switch to the sixteen-slot face
    // and 0 to keep the current one. The topmost base line has no group after it, so its value is
    // 0.
    const Case cases[] = {
        {9, 4, {3, 0}},      // four slots, then nine
        {15, 9, {4, 0}},     // nine, then sixteen
        {27, 9, {0, 4, 0}},  // 95, 96 nine; 162 sixteen
        {14, 9, {0, 0}},     // nine and nine
        {59, 16, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ClearLines();
        gm().stages.level = c.level;
        gm().stages.BuildStageLevel();
        // The four checks together require the first group's face to be on and the other three
        // off, including any left on by the previous case.
        EXPECT_EQ(gm().box2->activeSelf(), c.firstFace == 2);
        EXPECT_EQ(gm().box4->activeSelf(), c.firstFace == 4);
        EXPECT_EQ(gm().box9->activeSelf(), c.firstFace == 9);
        EXPECT_EQ(gm().box16->activeSelf(), c.firstFace == 16);
        std::vector<int> lineSets;
        for (const Spawned& s : ActiveLines())
            if (s.IsBase()) lineSets.push_back(s.lineSet);
        EXPECT_EQ(lineSets, c.lineSets);
    }
}

TEST_F(StageBuild, EveryLevelSpawnsItsRowWithGroupsThatFillTheirFace) {
    // Takes its expectations from the table itself, so a changed row is checked without editing
    // this test.
    for (const config::StageLevelRow& row : config::StageLevels()) {
        SCOPED_TRACE(row.level);
        ClearLines();
        gm().stages.level = row.level;
        gm().stages.BuildStageLevel();
        const std::vector<Spawned> lines = ActiveLines();
        ASSERT_EQ(static_cast<int>(lines.size()), row.stageline);
        const auto groups = Groups(lines);
        // Must stop the test on a mismatch, because the loop below indexes the groups by the row's
        // count.
        ASSERT_EQ(static_cast<int>(groups.size()), row.stageGroups);
        for (int g = 0; g < row.stageGroups; ++g) {
            const int slots = config::GroupSlots(row.groups[static_cast<std::size_t>(g)]);
            int cells = 0;
            for (const Spawned& s : groups[static_cast<std::size_t>(g)])
                if (!s.IsBase()) cells += s.bcount;
            EXPECT_EQ(cells, slots) << "group " << g;
        }
        EXPECT_EQ(int(gm().stages.stageGroups), row.stageGroups);
        EXPECT_EQ(int(GameManager::stageline), row.stageline);
    }
}

TEST_F(StageBuild, OrdinaryLinesAlternateTheirDirectionAcrossBaseLines) {
    for (int level : {9, 23, 53}) {
        SCOPED_TRACE(level);
        ClearLines();
        gm().stages.level = level;
        gm().stages.BuildStageLevel();
        // Base lines are left out, so the last line below a base line and the first one above it
        // are neighbours here and must still differ in direction.
        const std::vector<Spawned> lines = OrdinaryLines();
        ASSERT_GT(lines.size(), 2u);
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_LT(lines[i - 1].lineSpeed * lines[i].lineSpeed, 0.0f) << "line " << i;
    }
}

TEST_F(StageBuild, EachGroupHasOneColourAndNeverThePreviousGroupsOne) {
    // Colours are drawn at random, so one seed could pass by luck. Twenty seeds with six groups
    // each give a hundred pairs of neighbouring groups.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        ClearLines();
        gm().stages.level = 60;
        gm().stages.BuildStageLevel();
        const auto groups = Groups(ActiveLines());
        ASSERT_EQ(groups.size(), 6u);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const engine::Color colour = groups[g].front().color;
            for (const Spawned& s : groups[g])
                if (!s.IsBase()) {
                    EXPECT_EQ(s.color, colour);
                }
            if (g > 0) {
                EXPECT_NE(colour, groups[g - 1].front().color) << "group " << g;
            }
        }
        // The colour of the last group must be remembered as the previous one, so that a following
        // group can avoid it.
        EXPECT_EQ(gm().endless.lastColorIndex, gm().endless.colorIndex);
    }
}

TEST_F(StageBuild, StageBaseLinesNeverMarkASlotWhateverTheyHeldBefore) {
    // Pooled copies are reused with their old field values. A nonzero mark is planted in the base
    // lines first, so the check passes only if the build writes 0 itself.
    for (engine::GameObject* o : pool().pooledObjects)
        if (o->CompareTag("bline"))
            if (auto* base = o->GetComponentInChildren<baseline>(true)) base->lineSetC = 8;
    StartStage(1, 27);  // level 27: three groups, three base lines
    int bases = 0;
    for (const Spawned& s : ActiveLines()) {
        if (!s.IsBase()) continue;
        ++bases;
        EXPECT_EQ(s.lineSetC, 0);
    }
    // Guards against a pass in which the loop above met no base line at all.
    EXPECT_EQ(bases, 3);
}

TEST_F(StageBuild, LaterModesStartFurtherIntoTheSameLevels) {
    auto layout = [&](int mode, int stage) {
        // The same seed before each build makes random draws fall alike, so that differences come
        // from the level alone.
        engine::Random::Seed(5);
        StartStage(mode, stage);
        std::vector<std::pair<std::string, int>> out;
        // Records the face change for a base line and the cell count for an ordinary one. Speeds
        // and colours are not compared.
        for (const Spawned& s : ActiveLines())
            out.emplace_back(s.tag, s.IsBase() ? s.lineSet : s.bcount);
        return std::pair{int(gm().stages.level), out};
    };
    // Mode 2 starts two levels in, so its stage 4 is level 6, the same as stage 6 of mode 1.
    EXPECT_EQ(layout(2, 4), layout(1, 6));
    EXPECT_EQ(layout(10, 1), layout(9, 6));
    EXPECT_NE(layout(1, 1), layout(2, 1));
}

TEST_F(StageBuild, ChoosingAModeTakesItsNextStageAndLeavesTheLevel) {
    GameManager::gstage03 = 31;  // every stage of mode 3 cleared
    gm().stages.level = 12;
    gm().stages.SetGameMode(3);
    EXPECT_EQ(int(GameManager::gamemode), 3);
    EXPECT_EQ(int(GameManager::stage), 31);
    // The level stays at 12 until a stage is set, so choosing a mode alone leaves it out of step
    // with the stage.
    EXPECT_EQ(int(gm().stages.level), 12);

    gm().stages.SetStage(7);
    EXPECT_EQ(int(GameManager::stage), 7);
    // Mode 3 adds 4 to the stage number, so stage 7 is level 11.
    EXPECT_EQ(int(gm().stages.level), 7 + 4);
}

TEST_F(StageBuild, ModesOutsideOneToTenLeaveStageAndLevelAsTheyAre) {
    GameManager::stage = 9;
    gm().stages.level = 21;
    for (int mode : {0, 11, -3}) {
        SCOPED_TRACE(mode);
        gm().stages.SetGameMode(mode);
        EXPECT_EQ(int(GameManager::gamemode), mode);
        EXPECT_EQ(int(GameManager::stage), 9);
        gm().stages.SetStage(4);
        EXPECT_EQ(int(GameManager::stage), 4);
        // With no valid mode there is no offset to add, so the stage is stored but the level keeps
        // its old value.
        EXPECT_EQ(int(gm().stages.level), 21);
        // Put back because SetStage moved it to 4, and the next mode is again expected to leave 9
        // in place.
        GameManager::stage = 9;
    }
}

TEST_F(StageBuild, ALevelWithoutARowBuildsNothingAndKeepsTheStageValues) {
    // These values are planted so that a build which reset or overwrote them before finding that
    // the row is missing would be noticed.
    gm().stages.stageGroups = 3;
    GameManager::stageline = 12;
    gm().ShowBox(9);
    for (int level : {0, 61, -1}) {
        SCOPED_TRACE(level);
        ClearLines();
        gm().stages.level = level;
        gm().stages.BuildStageLevel();
        EXPECT_TRUE(ActiveLines().empty());
        EXPECT_EQ(int(gm().stages.stageGroups), 3);
        EXPECT_EQ(int(GameManager::stageline), 12);
        EXPECT_TRUE(gm().box9->activeSelf());
    }
}

TEST_F(StageBuild, NextStageBuildsTheFollowingLevel) {
    StartStage(4, 5);  // level 12
    // Only the stage and level move here (5 to 6 and 12 to 13); the lines are checked after the
    // next frame.
    gm().NextStage();
    EXPECT_EQ(int(GameManager::stage), 6);
    EXPECT_EQ(int(gm().stages.level), 13);
    Frames(1);
    EXPECT_EQ(GameManager::state, kStageCountdown);
    EXPECT_EQ(int(GameManager::stageline), config::FindStageLevel(13)->stageline);
    EXPECT_EQ(static_cast<int>(ActiveLines().size()), config::FindStageLevel(13)->stageline);
}

TEST_F(StageBuild, AMissingPooledLineIsLeftOutAndTheRestStillSpawns) {
    ClearLines();
    // Level 1 asks for two of these lines, so the second request finds the pool exhausted.
    LimitPool("line2", 1);
    const int dirBefore = gm().endless.lineDir;
    gm().stages.level = 1;
    gm().stages.BuildStageLevel();
    const std::vector<Spawned> lines = ActiveLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].tag, "line2");
    EXPECT_FLOAT_EQ(lines[0].y, 0);
    EXPECT_EQ(lines[1].tag, "bline");
    // The base line stays at 4 and not 2: the missing line still uses up its place, so the heights
    // above it do not shift.
    EXPECT_FLOAT_EQ(lines[1].y, 4);
    // Two spawned lines would flip the direction twice and restore it, so a reversed sign proves a
    // single flip.
    EXPECT_EQ(int(gm().endless.lineDir), -dirBefore) << "only the spawned line flips the direction";
    EXPECT_EQ(int(gm().stages.stageGroups), 1);
}

TEST_F(StageBuild, WithNoBaseLineInThePoolTheGroupsLinesStillSpawn) {
    ClearLines();
    LimitPool("bline", 0);
    gm().stages.level = 9;
    gm().stages.BuildStageLevel();
    const std::vector<Spawned> lines = ActiveLines();
    // Four lines for the first group and nine for the second, with both base lines absent.
    ASSERT_EQ(lines.size(), 13u);
    // The first group stands at 0, 2, 4 and 6, and the missing base line would be at 8, so index 4
    // is the first line of the next group, at 10.
    EXPECT_FLOAT_EQ(lines[4].y, 10) << "the nine-slot group starts above the missing base line";
    EXPECT_EQ(lines[4].tag, "line9");
}

TEST_F(StageBuild, TheSameSeedBuildsTheSameStage) {
    auto build = [&] {
        engine::Random::Seed(99);
        ClearLines();
        // The direction and the last colour carry over from one build to the next and are not
        // covered by the seed, so both must be reset for the builds to match.
        gm().endless.lineDir = 1;
        gm().endless.lastColorIndex = 0;
        gm().stages.level = 44;
        gm().stages.BuildStageLevel();
        std::vector<std::pair<float, engine::Color>> out;
        for (const Spawned& s : OrdinaryLines()) out.emplace_back(s.lineSpeed, s.color);
        return out;
    };
    build();  // the first use of each pooled copy may draw for the copy itself
    const auto first = build();
    EXPECT_EQ(first.size(), 23u);
    EXPECT_EQ(build(), first);
}

TEST_F(StageBuild, TheStageClearsOnceEveryBaseLineOfTheBuiltLevelIsPassed) {
    StartStage(1, 9);  // level 9: two groups
    // Waits for the countdown to end, with a limit so that a stuck state fails the assertion below
    // instead of looping forever.
    for (int i = 0; i < 400 && GameManager::state != kStagePlay; ++i) Frames(1);
    ASSERT_EQ(GameManager::state, kStagePlay);
    GameManager::stclear = 1;
    Frames(1);
    EXPECT_EQ(GameManager::state, kStagePlay);
    // Level 9 has two groups, so a count of 1 keeps the stage in play and 2 ends it. The count
    // must then return to 0, or it would carry over into the next stage.
    GameManager::stclear = 2;
    Frames(1);
    EXPECT_NE(GameManager::state, kStagePlay);
    EXPECT_EQ(int(GameManager::stclear), 0);
}
