/*
 * Builds the endless run line by line: groups of moving lines, with a base line after each group.
 * SpawnEndlessLine lets PickNextLine choose speed and pattern, then sets up the pooled object in a
 * callback. Moving lines take their box count off groupCellsLeft; at 0 the next spawn is a base
 * line, whose callback loads the following group. ResetLines has to run before a run's first
 * spawn, as it loads pattern 1 and the starting height.
 */
#include "run/EndlessLines.h"

#include "config/GroupColors.h"
#include "config/LinePatternTable.h"
#include "pieces/baseline.h"
#include "pieces/lineMove.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "run/ObjectPooler.h"
#include "run/RunState.h"

void EndlessLines::ResetLines() {
    nextLineY = 0;
    linePattern = 1;
    SetLinePattern();
    lineSpeedUp = 2.0f;
    lineScaleSpeedUp = 2.0f;
    randomLineSpeed = 2.0f;
}

void EndlessLines::SpawnEndlessLine() {
    PickNextLine();
    lineSpeedUp = float(randomLineSpeed);
    lineScaleSpeedUp = randomLineSpeed + config::kBarSpeedOverSlide;

    // Kept in a local because NextPatternAfterBonus changes nextLineTag during the callback, while
    // the direction test after the spawn still needs the old answer.
    const bool base = nextLineTag == "bline";
    engine::GameObject* line =
        ObjectPooler::Spawn(nextLineTag, {0, nextLineY, 0}, [this, base](engine::GameObject& o) {
            if (base) {
                // Has to come first: it settles linebox and nextPattern, which the closing piece
                // takes below.
                NextPatternAfterBonus();
                if (auto* closing = o.GetComponentInChildren<baseline>(true)) {
                    closing->lineSet = RunState::linebox;
                    closing->lineSetC = nextPattern;
                }
                return;
            }
            NextBoxCount();
            if (auto* move = o.GetComponent<lineMove>()) {
                move->Reset();
                move->lineSpeed = lineSpeedUp * static_cast<float>(int(lineDir));
                move->lineScaleSpeed = float(lineScaleSpeedUp);
                move->bcount = lineBoxCount;
                move->lineboxColor = RunState::boxsColor;
            }
        });
    // Without an object, height and direction stay as they are for the next spawn.
    if (!line) return;
    if (!base) lineDir = -lineDir;
    nextLineY += config::kEndlessLineSpacing;
}

void EndlessLines::PickNextLine() {
    PickLineSpeed();
    nextPattern = int(linePattern);
    // With cells left, the group goes on with the pattern already loaded. At 0, pattern 1 gives
    // nextPattern 2, while linePattern holds the base line until the callback moves it on.
    if (groupCellsLeft != 0) return;
    nextPattern += 1;
    linePattern = config::kBaseLinePattern;
    SetLinePattern();
    PickBoxColor();
    lastColorIndex = colorIndex;
}

void EndlessLines::NextPatternAfterBonus() {
    if (RunState::floor < config::kRandomFromFloor) {
        linePattern = int(nextPattern);
    } else {
        const auto groups = config::RandomGroups();
        const config::RandomGroupRow& group =
            groups[static_cast<std::size_t>(engine::Random::Int(0, int(groups.size()) - 1))];
        linePattern = group.pattern;
        nextPattern = group.pattern;
        // Set before SetLinePattern, so a cell count in the pattern's own table row replaces this
        // one.
        groupCellsLeft = group.groupCellsLeft;
    }
    SetLinePattern();
    SetLineBox();
}

void EndlessLines::NextBoxCount() {
    if (RunState::floor >= config::kRandomFromFloor) {
        // Never more than the group still needs, so every group ends at exactly 0.
        if (groupCellsLeft == 2)
            lineBoxCount = engine::Random::Int(1, 2);
        else if (groupCellsLeft == 1)
            lineBoxCount = 1;
        else if (groupCellsLeft > 2)
            lineBoxCount = engine::Random::Int(1, 3);
    }
    // With 5 cells left in the random stretch, a draw of 3 leaves 2, and then a draw of 2 leaves
    // 0, which makes the next line a base line.
    groupCellsLeft -= lineBoxCount;
}

void EndlessLines::PickLineSpeed() {
    if (const auto range = config::LineSpeedRangeOf(RunState::gamemode))
        randomLineSpeed = engine::Random::Float(range->lowest, range->highest);
}

void EndlessLines::SetLinePattern() {
    const config::LinePatternRow* row = config::FindLinePattern(linePattern);
    if (!row) return;
    nextLineTag = row->tag;
    if (row->lineBoxCount) lineBoxCount = *row->lineBoxCount;
    if (row->groupCellsLeft) groupCellsLeft = *row->groupCellsLeft;
}

void EndlessLines::PickBoxColor() {
    int number;
    // Redraws until the colour differs from the last group's, so it needs at least two colours to
    // end.
    do {
        number = engine::Random::Int(1, config::kGroupColorCount);
    } while (number == lastColorIndex);
    colorIndex = number;
    RunState::boxsColor = *config::GroupColor(number);
}

void EndlessLines::SetLineBox() {
    const int pattern = nextPattern;
    if (pattern < config::kFirstPattern || pattern > config::kLastPattern) return;
    if (const config::LinePatternRow* row = config::FindLinePattern(pattern); row && row->linebox)
        RunState::linebox = *row->linebox;
}
