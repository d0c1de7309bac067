// GameManager: game modes, stages and the building of a stage level. A level is spawned whole
// when its run starts; its rows live in config/StageLevelTable, this file only stacks them.

#include "config/StageLevelTable.h"
#include "pieces/baseline.h"
#include "pieces/lineMove.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "run/GameManager.h"
#include "run/ObjectPooler.h"

void GameManager::SetGameMode(int mode) {
    gamemode = mode;
    SetGameStage();
}

// Takes up the mode at its saved stage. A mode out of range keeps the old stage. The level is not
// derived here: that needs SetLevel or SetStage.
void GameManager::SetGameStage() {
    const int mode = gamemode;
    if (mode < 1 || mode > config::kStageModes) return;
    stage = int(gstage[static_cast<std::size_t>(mode)]);
}

void GameManager::SetStage(int number) {
    stage = number;
    SetLevel();
}

void GameManager::SetLevel() {
    // Levels of all modes share one numbering, so the level depends on gamemode as well as stage,
    // and the mode must be set first. A mode without an offset keeps the previous level.
    if (const auto offset = config::LevelOffset(gamemode)) level = stage + *offset;
}

void GameManager::BuildStageLevel() {
    const config::StageLevelRow* row = config::FindStageLevel(level);
    if (!row) return;
    stageGroups = row->stageGroups;
    stageline = row->stageline;
    ShowBox(row->firstFace);

    float y = 0;
    float speed = config::kFirstGroupSpeed;
    for (int i = 0; i < row->stageGroups; ++i) {
        const int code = row->groups[static_cast<std::size_t>(i)];
        // A next code of 0 stands for "no group follows", so the last base line never hands over a
        // face.
        const int next =
            i + 1 < row->stageGroups ? row->groups[static_cast<std::size_t>(i + 1)] : 0;
        // A base line hands over a face only where the next group needs another one.
        const bool newFace = next != 0 && config::GroupSlots(next) != config::GroupSlots(code);
        BuildStageGroup(code, y, speed,
                        newFace ? config::FaceKindOfSlots(config::GroupSlots(next)) : 0);
        const config::StageGroupRow* group = config::FindStageGroup(code);
        // The extra 1 is the base line's row. A group of 3 lines puts them at 0, 1 and 2 spacings
        // and its base line at 3, so the next group starts at 4. An unknown code still moves up
        // one spacing.
        y += config::kLineSpacing * static_cast<float>((group ? group->lineCount : 0) + 1);
        speed += config::kGroupSpeedStep;
    }
}

void GameManager::BuildStageGroup(int code, float y, float speed, int nextFace) {
    // The colour is picked once per group, before any line is spawned, because each moving line
    // copies boxsColor while it is being prepared.
    PickBoxColor();
    lastColorIndex = colorIndex;
    const config::StageGroupRow* group = config::FindStageGroup(code);
    if (!group) return;
    for (int k = 0; k < group->lineCount; ++k)
        SpawnStageLine(group->tag, y + config::kLineSpacing * static_cast<float>(k), speed,
                       group->cells[static_cast<std::size_t>(k)], 0);
    SpawnStageLine("bline", y + config::kLineSpacing * static_cast<float>(group->lineCount), speed,
                   0, nextFace);
}

void GameManager::SpawnStageLine(std::string_view tag, float y, float speed, int cells,
                                 int nextFace) {
    const bool base = tag == "bline";
    // The lambda fills in the pooled copy while it is still switched off, so its components wake
    // with this level's values and not those of their last use.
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
            move->lineSpeed = engine::Random::Float(speed, speed + config::kStageSpeedSpread) *
                              static_cast<float>(int(lineDir));
            move->lineScaleSpeed =
                static_cast<float>(int(stage)) * config::kBarSpeedPerStage + config::kBarSpeedBase;
            move->bcount = cells;
            move->lineboxColor = boxsColor;
        }
    });
    // The direction flips only after a moving line was really spawned. Base lines and an empty
    // pool leave it alone, so neighbouring moving lines run opposite ways across group borders
    // too.
    if (line && !base) lineDir = -lineDir;
}
