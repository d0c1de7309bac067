/*
 * Turns a mode and stage into a level number, then stacks that level's groups upward in one pass.
 * The setters only change numbers; BuildStageLevel works from whatever level they last left. It
 * carries a running height and speed from group to group, BuildStageGroup turns them into single
 * lines, and SpawnStageLine sets up each pooled object in its spawn callback.
 */
#include "run/StageBuilder.h"

#include "config/StageLevelTable.h"
#include "pieces/baseline.h"
#include "pieces/lineMove.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "run/GameManager.h"
#include "run/ObjectPooler.h"

void StageBuilder::SetGameMode(int mode) {
    RunState::gamemode = mode;
    SetGameStage();
}

void StageBuilder::SetGameStage() {
    const int mode = RunState::gamemode;
    // Guards the index into gstage. SetGameMode has already stored the mode by now, so an
    // out-of-range mode stays in gamemode while stage keeps its older value.
    if (mode < 1 || mode > config::kStageModes) return;
    RunState::stage = int(RunState::gstage[static_cast<std::size_t>(mode)]);
}

void StageBuilder::SetStage(int number) {
    RunState::stage = number;
    SetLevel();
}

void StageBuilder::SetLevel() {
    // Tests whether the mode has an offset, not the offset's value, so an offset of 0 still sets
    // the level.
    if (const auto offset = config::LevelOffset(RunState::gamemode))
        level = RunState::stage + *offset;
}

void StageBuilder::BuildStageLevel() {
    const config::StageLevelRow* row = config::FindStageLevel(level);
    if (!row) return;
    stageGroups = row->stageGroups;
    RunState::stageline = row->stageline;
    gm.ShowBox(row->firstFace);

    float y = 0;
    float speed = config::kFirstGroupSpeed;
    for (int i = 0; i < row->stageGroups; ++i) {
        const int code = row->groups[static_cast<std::size_t>(i)];
        // The last group has no successor, so next is 0 and its base line hands over no face.
        const int next =
            i + 1 < row->stageGroups ? row->groups[static_cast<std::size_t>(i + 1)] : 0;
        // A base line hands over a face only where the next group needs another one.
        const bool newFace = next != 0 && config::GroupSlots(next) != config::GroupSlots(code);
        BuildStageGroup(code, y, speed,
                        newFace ? config::FaceKindOfSlots(config::GroupSlots(next)) : 0);
        const config::StageGroupRow* group = config::FindStageGroup(code);
        // The extra 1 is the base line's own place: a group of 4 lines fills spacings 0 to 3, its
        // base line takes 4, and the next group starts at 5.
        y += config::kLineSpacing * static_cast<float>((group ? group->lineCount : 0) + 1);
        speed += config::kGroupSpeedStep;
    }
}

void StageBuilder::BuildStageGroup(int code, float y, float speed, int nextFace) {
    // One pick serves the whole group and comes before its lines, which copy RunState::boxsColor
    // as they spawn.
    gm.endless.PickBoxColor();
    gm.endless.lastColorIndex = gm.endless.colorIndex;
    const config::StageGroupRow* group = config::FindStageGroup(code);
    if (!group) return;
    for (int k = 0; k < group->lineCount; ++k)
        SpawnStageLine(group->tag, y + config::kLineSpacing * static_cast<float>(k), speed,
                       group->cells[static_cast<std::size_t>(k)], 0);
    SpawnStageLine("bline", y + config::kLineSpacing * static_cast<float>(group->lineCount), speed,
                   0, nextFace);
}

void StageBuilder::SpawnStageLine(std::string_view tag, float y, float speed, int cells,
                                  int nextFace) {
    engine::ObscuredInt& lineDir = gm.endless.lineDir;
    const bool base = tag == "bline";
    engine::GameObject* line = ObjectPooler::Spawn(tag, {0, y, 0}, [&](engine::GameObject& o) {
        if (base) {
            if (auto* closing = o.GetComponentInChildren<baseline>(true)) {
                closing->lineSet = nextFace;
                closing->lineSetC = 0;  // a stage base line never marks a slot
            }
            return;
        }
        if (auto* move = o.GetComponent<lineMove>()) {
            move->Reset();
            // Reset comes first so that the values written after it stand. The sign of lineDir
            // turns the drawn speed into a direction.
            move->lineSpeed = engine::Random::Float(speed, speed + config::kStageSpeedSpread) *
                              static_cast<float>(int(lineDir));
            move->lineScaleSpeed =
                static_cast<float>(int(RunState::stage)) * config::kBarSpeedPerStage +
                config::kBarSpeedBase;
            move->bcount = cells;
            move->lineboxColor = RunState::boxsColor;
        }
    });
    // Flips the shared direction, through the reference, only after a moving line has really
    // spawned. Neighbouring moving lines therefore run opposite ways even across a base line or a
    // tag the pool could not supply.
    if (line && !base) lineDir = -lineDir;
}
