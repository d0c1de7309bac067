/*
 * Checks how endless lines are generated: their tag, cells, height, colour, speed and direction,
 * and the base line that closes each group and announces the next. Spawn finds a new line by
 * comparing the pool before and after one SpawnEndlessLine call, SpawnMany collects such lines,
 * and Groups cuts the sequence at its base lines. The generator's state sits in gm().endless and
 * in static GameManager fields, so a test that wants the sequence from its start calls FreshRun
 * first. Draws come from engine::Random, which is seeded where a test needs several different
 * sequences or a repeatable one.
 */
#include "run/EndlessLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "config/GroupColors.h"
#include "tests/run/LineFixture.h"

using namespace StateCode;

namespace {

class EndlessLinesTest : public LineFixture {
  protected:
    /// A run's set-up with every line off and none spawned yet.
    void FreshRun(int mode = 0) {
        // The floor is not a parameter here: tests that need a certain floor set
        // GameManager::floor after this call and before they spawn.
        GameManager::gamemode = mode;
        ClearLines();
        gm().ResetRun();
    }
    /// Spawns one endless line and returns it, or nothing when none was switched on. Unless
    /// kept, the line is switched off again at once, as one that is done, so a long run needs
    /// only a few pooled copies.
    std::optional<Spawned> Spawn(bool keep = false) {
        // Lines kept from earlier calls are still on, so they are remembered here and only a copy
        // switched on by this call counts as new.
        std::set<engine::GameObject*> before;
        for (engine::GameObject* o : pool().pooledObjects)
            if (o->activeSelf()) before.insert(o);
        gm().endless.SpawnEndlessLine();
        for (engine::GameObject* o : pool().pooledObjects) {
            if (!o->activeSelf() || before.count(o) || !IsLineTag(o->tag())) continue;
            // The values are read out before the copy is switched off, because a free copy can be
            // handed out and set up anew by the next spawn.
            Spawned s = Read(*o);
            if (!keep) o->SetActive(false);
            return s;
        }
        return std::nullopt;
    }
    std::vector<Spawned> SpawnMany(int n) {
        std::vector<Spawned> lines;
        for (int i = 0; i < n; ++i) {
            std::optional<Spawned> s = Spawn();
            if (!s) {
                // ADD_FAILURE marks the test as failed but lets it go on, so the caller may get
                // fewer than n lines and must check sizes before it indexes.
                ADD_FAILURE() << "spawn " << i << " put no line";
                break;
            }
            lines.push_back(*s);
        }
        return lines;
    }
    /// Groups of ordinary lines, each with the base line that closes it (the last may be open).
    struct Group {
        std::vector<Spawned> lines;
        std::optional<Spawned> base;
        // Adds up the pieces' cells without the base line; two lines with a bcount of 1 give 2.
        int Cells() const {
            int n = 0;
            for (const Spawned& s : lines) n += s.bcount;
            return n;
        }
    };
    static std::vector<Group> Groups(const std::vector<Spawned>& spawned) {
        // Starts with one open group and opens another after each base line, so the result is
        // never empty and its last group has no base. Two lines and a base line give two groups:
        // the full one and an empty one.
        std::vector<Group> groups(1);
        for (const Spawned& s : spawned) {
            if (s.IsBase()) {
                groups.back().base = s;
                groups.emplace_back();
            } else {
                groups.back().lines.push_back(s);
            }
        }
        return groups;
    }
};

}  // namespace

TEST_F(EndlessLinesTest, StartUpShowsTwoTwoSlotLinesAndABaseLineHandingOverFour) {
    const std::vector<Spawned> lines = ActiveLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].tag, "line2");
    EXPECT_EQ(lines[1].tag, "line2");
    EXPECT_EQ(lines[2].tag, "bline");
    // Lines stand 2 units apart, here at 0, 2 and 4, which is why the next height checked below is
    // 6.
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(lines[k].y, 2.0f * k);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lines[k].bcount, 1);
        // No mode chosen yet: the run set-up's speed, and its bar one faster.
        EXPECT_FLOAT_EQ(std::fabs(lines[k].lineSpeed), 2.0f);
        EXPECT_FLOAT_EQ(lines[k].lineScaleSpeed, 3.0f);
    }
    // Neighbouring lines slide in opposite directions at the same speed here, so one is the
    // negative of the other.
    EXPECT_EQ(lines[0].lineSpeed, -lines[1].lineSpeed);
    // Both values on a base line speak of the group above it: lineSet is the face to show,
    // lineSetC the number of the next pattern.
    EXPECT_EQ(lines[2].lineSet, 2);
    EXPECT_EQ(lines[2].lineSetC, 2);
    EXPECT_EQ(GameManager::linebox, 2);
    EXPECT_FLOAT_EQ(gm().endless.nextLineY, 6.0f);
}

TEST_F(EndlessLinesTest, AnEndlessRunOfAModeStartsTheSameWayAtItsSpeed) {
    gm().stages.SetGameMode(5);
    // Setting the code only asks for a run; the frame after it builds the lines.
    GameManager::state = kEndlessAsked;
    Frames(1);
    const std::vector<Spawned> lines = ActiveLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].tag, "line2");
    EXPECT_FLOAT_EQ(lines[1].y, 2);
    EXPECT_EQ(lines[2].tag, "bline");
    EXPECT_FLOAT_EQ(lines[2].y, 4);
    EXPECT_EQ(lines[2].lineSet, 2);
    for (int k = 0; k < 2; ++k) {
        // The sign of lineSpeed is the direction, so the range is checked on its absolute value.
        EXPECT_GE(std::fabs(lines[k].lineSpeed), 2.5f);
        EXPECT_LE(std::fabs(lines[k].lineSpeed), 3.5f);
    }
}

TEST_F(EndlessLinesTest, GroupsFollowTheNinePatternsInOrderBelowFloor56) {
    struct Expected {
        const char* tag;
        int cells;  // per piece
        int lines;
        int nextFace;  // lineSet of the closing base line
    };
    // Row p is pattern p. The cells need not fill the slots: four pieces of 2 give 8 on a
    // nine-slot line, five pieces of 3 give 15 on a sixteen-slot one.
    const Expected patterns[] = {
        {"line2", 1, 2, 2},  {"line4", 1, 4, 3},  {"line9", 1, 9, 3},
        {"line9", 2, 4, 3},  {"line9", 3, 3, 4},  {"line16", 1, 16, 4},
        {"line16", 2, 8, 4}, {"line16", 3, 5, 4}, {"line16", 4, 4, 3},
    };
    FreshRun();
    // The nine patterns have 2 + 4 + 9 + 4 + 3 + 16 + 8 + 5 + 4 = 55 lines, and each is closed by
    // one base line, which makes 64 spawns.
    const std::vector<Spawned> spawned = SpawnMany(55 + 9);
    for (std::size_t i = 0; i < spawned.size(); ++i)
        EXPECT_FLOAT_EQ(spawned[i].y, 2.0f * static_cast<float>(i));
    const std::vector<Group> groups = Groups(spawned);
    ASSERT_GE(groups.size(), 9u);
    for (int p = 1; p <= 9; ++p) {
        SCOPED_TRACE(p);
        const Expected& e = patterns[p - 1];
        const Group& g = groups[static_cast<std::size_t>(p - 1)];
        ASSERT_EQ(static_cast<int>(g.lines.size()), e.lines);
        for (const Spawned& s : g.lines) {
            EXPECT_EQ(s.tag, e.tag);
            EXPECT_EQ(s.bcount, e.cells);
        }
        ASSERT_TRUE(g.base.has_value());
        // The base line already carries what comes next: the one closing pattern 1 holds pattern 2
        // and face 2, and the four-slot group follows. The one closing pattern 9 holds 10.
        EXPECT_EQ(g.base->lineSetC, p + 1);
        EXPECT_EQ(g.base->lineSet, e.nextFace);
    }
}

TEST_F(EndlessLinesTest, Floor55KeepsFixedCountsAndFloor56TurnsTheNextGroupRandom) {
    FreshRun();
    GameManager::floor = 55;
    SpawnMany(3);  // the two-slot group and its base line
    // Takes just two of the four lines of pattern 2, so the floor changes in the middle of a
    // group.
    const std::vector<Spawned> fixed = SpawnMany(2);
    for (const Spawned& s : fixed) {
        EXPECT_EQ(s.tag, "line4");
        EXPECT_EQ(s.bcount, 1);
    }
    GameManager::floor = 56;
    // Grouping starts afresh here, so groups[0] is only the other half of the four-slot group: 4 -
    // 2 = 2 cells. Its base line is the first one spawned at floor 56 and so the first to pick a
    // random pattern. Even if that is sixteen lines of one cell, 2 + 1 + 16 + 1 = 20 spawns are
    // enough to close it.
    const std::vector<Group> groups = Groups(SpawnMany(20));
    ASSERT_GE(groups.size(), 2u);
    EXPECT_EQ(groups[0].Cells(), 2) << "the four-slot group still fills exactly";
    ASSERT_TRUE(groups[0].base.has_value());
    const int pattern = groups[0].base->lineSetC;
    ASSERT_TRUE(pattern == 10 || pattern == 11) << pattern;
    EXPECT_EQ(groups[0].base->lineSet, pattern == 10 ? 3 : 4);
    for (const Spawned& s : groups[1].lines) EXPECT_EQ(s.tag, pattern == 10 ? "line9" : "line16");
}

TEST_F(EndlessLinesTest, RandomGroupsAlwaysFillTheirFaceWithOneToThreeCellsAPiece) {
    std::set<int> patternsSeen;
    std::set<int> countsSeen;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        FreshRun(4);
        GameManager::floor = 56;
        const std::vector<Group> groups = Groups(SpawnMany(200));
        // The first group is the two-slot one even at floor 56, since a random pattern is only
        // picked with a base line.
        EXPECT_EQ(groups[0].Cells(), 2);
        // Skips the first group, which is not random, and the last, which the end of the spawning
        // may have cut short.
        for (std::size_t g = 1; g + 1 < groups.size(); ++g) {
            // A group's pattern is read from the base line before it, not from its own.
            const int pattern = groups[g - 1].base->lineSetC;
            patternsSeen.insert(pattern);
            ASSERT_TRUE(pattern == 10 || pattern == 11) << "group " << g;
            const int slots = pattern == 10 ? 9 : 16;
            int left = slots;
            for (const Spawned& s : groups[g].lines) {
                EXPECT_EQ(s.tag, "line" + std::to_string(slots));
                EXPECT_GE(s.bcount, 1);
                // The upper limit shrinks with the room left: after 3, 3 and 2 cells of nine only
                // 1 remains, so the next piece must have exactly one cell.
                EXPECT_LE(s.bcount, std::min(3, left)) << "more than the group still needs";
                left -= s.bcount;
                countsSeen.insert(s.bcount);
            }
            EXPECT_EQ(left, 0) << "group " << g;
        }
    }
    // Both patterns and all three sizes must have turned up over the eight seeds; otherwise the
    // checks above could pass without having met every case.
    EXPECT_EQ(patternsSeen, (std::set<int>{10, 11}));
    EXPECT_EQ(countsSeen, (std::set<int>{1, 2, 3}));
}

TEST_F(EndlessLinesTest, EveryGroupHasOneColourNeverThePreviousGroupsOne) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        FreshRun(2);
        const std::vector<Group> groups = Groups(SpawnMany(64));
        ASSERT_GE(groups.size(), 9u);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            // The 64 spawns end on the ninth base line, which leaves an empty tenth group; calling
            // front() on it would be undefined. Only the last group can be empty, so the look back
            // at g - 1 below is sound.
            if (groups[g].lines.empty()) continue;
            const engine::Color colour = groups[g].lines.front().color;
            bool known = false;
            for (const engine::Color& c : config::GroupColors()) known = known || c == colour;
            EXPECT_TRUE(known) << "group " << g << " is not drawn in a group colour";
            for (const Spawned& s : groups[g].lines) EXPECT_EQ(s.color, colour);
            if (g > 0) {
                EXPECT_NE(colour, groups[g - 1].lines.front().color) << "group " << g;
            }
        }
    }
}

TEST_F(EndlessLinesTest, PickBoxColorNeverDrawsTheLastColour) {
    std::set<int> seen;
    for (int last = 0; last <= 8; ++last) {
        for (int i = 0; i < 40; ++i) {
            // Set before every draw, so that all 40 start from the same last colour whatever the
            // draw before left there. Indices run from 1 to 8, so a last colour of 0 rules none
            // out.
            gm().endless.lastColorIndex = last;
            gm().endless.PickBoxColor();
            ASSERT_NE(gm().endless.colorIndex, last);
            ASSERT_GE(gm().endless.colorIndex, 1);
            ASSERT_LE(gm().endless.colorIndex, 8);
            EXPECT_EQ(GameManager::boxsColor, *config::GroupColor(gm().endless.colorIndex));
            seen.insert(gm().endless.colorIndex);
        }
    }
    EXPECT_EQ(seen.size(), 8u);
}

// The range allowed for the absolute slide speed in one game mode; equal ends mean one fixed
// speed.
struct SpeedCase {
    int mode;
    float lowest;
    float highest;
};

class EndlessSpeeds : public EndlessLinesTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(EndlessSpeeds, LinesSlideWithinTheModesRangeAndTheirBarsOneFaster) {
    const SpeedCase c = GetParam();
    FreshRun(c.mode);
    for (const Spawned& s : SpawnMany(60)) {
        // Base lines are left out, as the range and the bar's extra speed are rules for ordinary
        // lines.
        if (s.IsBase()) continue;
        const float speed = std::fabs(s.lineSpeed);
        EXPECT_GE(speed, c.lowest);
        EXPECT_LE(speed, c.highest);
        EXPECT_FLOAT_EQ(s.lineScaleSpeed, speed + 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, EndlessSpeeds,
                         ::testing::Values(SpeedCase{0, 2.0f, 2.0f}, SpeedCase{1, 1.5f, 2.5f},
                                           SpeedCase{4, 2.5f, 3.0f}, SpeedCase{10, 4.0f, 4.5f},
                                           SpeedCase{11, 2.0f, 2.0f}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) {
                             // Names each case after its mode, such as Mode10, so a failure shows
                             // which range was broken.
                             return "Mode" + std::to_string(info.param.mode);
                         });

TEST_F(EndlessLinesTest, OrdinaryLinesAlternateAndABaseLineDoesNotFlipTheDirection) {
    FreshRun(3);
    const std::vector<Spawned> spawned = SpawnMany(40);
    std::vector<float> speeds;
    // With the base lines taken out, the lines on both sides of one become neighbours. If a base
    // line flipped the direction, those two would slide the same way and their product would be
    // positive.
    for (const Spawned& s : spawned)
        if (!s.IsBase()) speeds.push_back(s.lineSpeed);
    for (std::size_t i = 1; i < speeds.size(); ++i)
        EXPECT_LT(speeds[i - 1] * speeds[i], 0.0f) << "ordinary line " << i;
}

TEST_F(EndlessLinesTest, NoFreeOrdinaryLineLeavesItOutWithoutCountingItsCells) {
    FreshRun(6);
    LimitPool("line2", 0);
    // Direction, height and cells left must stand as they were after the failed spawn, so the next
    // call can still place this line. Only the speed is drawn anew.
    const int dir = gm().endless.lineDir;
    const float speedBefore = gm().endless.randomLineSpeed;
    EXPECT_FALSE(Spawn().has_value());
    EXPECT_FLOAT_EQ(gm().endless.nextLineY, 0);
    EXPECT_EQ(gm().endless.groupCellsLeft, 2);
    EXPECT_EQ(int(gm().endless.lineDir), dir);
    EXPECT_NE(float(gm().endless.randomLineSpeed), speedBefore) << "the speed draw stands";
    EXPECT_GE(float(gm().endless.lineSpeedUp), 3.0f);
}

TEST_F(EndlessLinesTest, NoFreeBaseLineKeepsTheSwitchToItAndTheNewColour) {
    FreshRun();
    // The first group takes two lines, so the third call is the one that needs a base line. Both
    // are kept switched on.
    ASSERT_TRUE(Spawn(true).has_value());
    ASSERT_TRUE(Spawn(true).has_value());
    LimitPool("bline", 0);
    const int colourBefore = gm().endless.colorIndex;
    EXPECT_FALSE(Spawn().has_value());
    // Two placed lines put the next height at 2 * 2 = 4, and the base line that found no copy must
    // not raise it.
    EXPECT_FLOAT_EQ(gm().endless.nextLineY, 4);
    // The switch to the base line has been made already, with pattern 2 waiting behind it,
    // although nothing was placed.
    EXPECT_EQ(int(gm().endless.linePattern), 100);
    EXPECT_EQ(int(gm().endless.nextPattern), 2);
    EXPECT_EQ(gm().endless.nextLineTag, "bline");
    EXPECT_NE(gm().endless.colorIndex, colourBefore);
    EXPECT_EQ(gm().endless.lastColorIndex, gm().endless.colorIndex);
    EXPECT_EQ(GameManager::linebox, 1) << "the face is only chosen with a base line";
}

TEST_F(EndlessLinesTest, UnknownPatternsChangeNothing) {
    FreshRun();
    // Pattern 12 is one past the highest that the generator picks, so the values of the two-slot
    // group must stay.
    gm().endless.linePattern = 12;
    gm().endless.SetLinePattern();
    EXPECT_EQ(gm().endless.nextLineTag, "line2");
    EXPECT_EQ(gm().endless.lineBoxCount, 1);
    EXPECT_EQ(gm().endless.groupCellsLeft, 2);
    for (int pattern : {0, 12, 100, -5}) {
        SCOPED_TRACE(pattern);
        // No pattern tested here gives face 7, so any write by SetLineBox would show.
        GameManager::linebox = 7;
        gm().endless.nextPattern = pattern;
        gm().endless.SetLineBox();
        EXPECT_EQ(GameManager::linebox, 7);
    }
}

TEST_F(EndlessLinesTest, TheSameSeedSpawnsTheSameLines) {
    auto run = [&] {
        engine::Random::Seed(2024);
        // Direction and last colour also shape what is spawned, so each run starts them from fixed
        // values along with the seed.
        gm().endless.lineDir = 1;
        gm().endless.lastColorIndex = 0;
        FreshRun(7);
        GameManager::floor = 56;
        std::vector<std::tuple<std::string, int, float, int, int>> out;
        for (const Spawned& s : SpawnMany(80))
            out.emplace_back(s.tag, s.bcount, s.lineSpeed, s.lineSet, s.lineSetC);
        return std::pair{out, gm().endless.colorIndex};
    };
    run();  // the first use of each pooled copy may draw for the copy itself
    const auto first = run();
    EXPECT_EQ(run(), first);
}

TEST_F(EndlessLinesTest, EachJumpInEndlessPlayPutsTheNextLineOnTopAndStagePlayNone) {
    gm().stages.SetGameMode(1);
    GameManager::state = kEndlessAsked;
    // The countdown takes about 180 frames; the limit of 400 keeps a run that never reaches play
    // from looping for ever.
    for (int i = 0; i < 400 && GameManager::state != kEndlessPlay; ++i) Frames(1);
    ASSERT_EQ(GameManager::state, kEndlessPlay);
    ASSERT_EQ(ActiveLines().size(), 3u);
    // The third line, a base line, is already out, so the current colour is by now that of the
    // group to come.
    const engine::Color group2 = GameManager::boxsColor;
    ASSERT_TRUE(Touch());
    Frames(1);
    std::vector<Spawned> lines = ActiveLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines.back().tag, "line4");
    EXPECT_FLOAT_EQ(lines.back().y, 6);
    EXPECT_EQ(lines.back().color, group2) << "the group after the base line has its own colour";
    EXPECT_NE(lines.back().color, lines.front().color);

    // Changes to a stage run in the same scene, where the same touch must leave the endless
    // generator alone.
    gm().stages.SetStage(1);
    GameManager::state = kStageAsked;
    Frames(1);
    for (int i = 0; i < 400 && GameManager::state != kStagePlay; ++i) Frames(1);
    ASSERT_EQ(GameManager::state, kStagePlay);
    const std::size_t before = ActiveLines().size();
    const float nextY = gm().endless.nextLineY;
    ASSERT_TRUE(Touch());
    Frames(1);
    EXPECT_EQ(ActiveLines().size(), before);
    EXPECT_FLOAT_EQ(gm().endless.nextLineY, nextY);
}
