#pragma once
// Game modes, stages and the building of a stage level. A level is spawned whole when its run
// starts; its rows live in config/StageLevelTable, this class only stacks them. Group colours
// and line directions come from the endless line generator, so both kinds of play share them.

#include <string_view>

#include "platform/obscured/ObscuredInt.h"

class GameManager;

class StageBuilder {
  public:
    explicit StageBuilder(GameManager& gm) : gm(gm) {}

    /// The level 1..60 of the chosen mode and stage; 0 until first set.
    engine::ObscuredInt level;
    /// The number of line groups of the current stage, each closed by a base line.
    engine::ObscuredInt stageGroups;

    /// Bound to the mode buttons: `gamemode` = mode, then SetGameStage. Does not touch `level`.
    void SetGameMode(int mode);
    /// `stage` = the chosen mode's next stage to play (gstage01 .. gstage10); a mode outside
    /// 1..10 leaves `stage` as it is.
    void SetGameStage();
    /// Bound to the stage buttons (1..30): `stage` = number, then SetLevel.
    void SetStage(int number);
    /// `level` = `stage` + the mode's offset; a mode outside 1..10 leaves `level` as it is.
    void SetLevel();
    /// State 21, after ResetRun: shows the level's first face and spawns all its lines at once.
    /// A level without a row (outside 1..60) spawns nothing and changes nothing.
    void BuildStageLevel();
    /// One group of the group table, bottom line at height y, closed by a base line handing
    /// over nextFace. Draws the group's colour even for a code without a row.
    void BuildStageGroup(int code, float y, float speed, int nextFace);
    /// One pooled stage line at height y; left out when the pool has none of that tag.
    void SpawnStageLine(std::string_view tag, float y, float speed, int cells, int nextFace);

  private:
    GameManager& gm;
};
