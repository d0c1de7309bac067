#pragma once
// What the game remembers of the player's play between launches (the best floors of every
// endless mode, the stage progress of every mode, their sums, the one-time flags), and the
// scores and achievements it reports to the game services.

#include "platform/engine/GameObject.h"
#include "platform/obscured/ObscuredInt.h"
#include "platform/obscured/ObscuredString.h"
#include "platform/render/Sprite.h"

class GameManager;

class Records {
  public:
    explicit Records(GameManager& gm) : gm(gm) {}

    // Scene references: the shape sprites of modes 1..10 (small, and large from mode 2; the
    // mode's own shapes unless the scene sets others), the new-record notice and the top-bonus
    // panel of the endless game over, the first-clear bonus control of the stage clear.
    engine::Sprite tesselimage01 = engine::Sprite::Mode(1, engine::SpriteSize::Small);
    engine::Sprite tesselimage02 = engine::Sprite::Mode(2, engine::SpriteSize::Small);
    engine::Sprite tesselimage03 = engine::Sprite::Mode(3, engine::SpriteSize::Small);
    engine::Sprite tesselimage04 = engine::Sprite::Mode(4, engine::SpriteSize::Small);
    engine::Sprite tesselimage05 = engine::Sprite::Mode(5, engine::SpriteSize::Small);
    engine::Sprite tesselimage06 = engine::Sprite::Mode(6, engine::SpriteSize::Small);
    engine::Sprite tesselimage07 = engine::Sprite::Mode(7, engine::SpriteSize::Small);
    engine::Sprite tesselimage08 = engine::Sprite::Mode(8, engine::SpriteSize::Small);
    engine::Sprite tesselimage09 = engine::Sprite::Mode(9, engine::SpriteSize::Small);
    engine::Sprite tesselimage10 = engine::Sprite::Mode(10, engine::SpriteSize::Small);
    engine::Sprite tesselimageL02 = engine::Sprite::Mode(2, engine::SpriteSize::Large);
    engine::Sprite tesselimageL03 = engine::Sprite::Mode(3, engine::SpriteSize::Large);
    engine::Sprite tesselimageL04 = engine::Sprite::Mode(4, engine::SpriteSize::Large);
    engine::Sprite tesselimageL05 = engine::Sprite::Mode(5, engine::SpriteSize::Large);
    engine::Sprite tesselimageL06 = engine::Sprite::Mode(6, engine::SpriteSize::Large);
    engine::Sprite tesselimageL07 = engine::Sprite::Mode(7, engine::SpriteSize::Large);
    engine::Sprite tesselimageL08 = engine::Sprite::Mode(8, engine::SpriteSize::Large);
    engine::Sprite tesselimageL09 = engine::Sprite::Mode(9, engine::SpriteSize::Large);
    engine::Sprite tesselimageL10 = engine::Sprite::Mode(10, engine::SpriteSize::Large);
    engine::GameObject* newRecordText = nullptr;
    engine::GameObject* TopBonusPanel = nullptr;
    engine::GameObject* stClearBonusButton = nullptr;

    /// The current mode's best floor count as it stood at run set-up; the record test's bar.
    engine::ObscuredInt modeRecord;
    /// Enciphered-store key of the current mode's record ("tf", "tf02" .. "tf10").
    engine::ObscuredString recordKey;
    /// Leaderboard id of the current mode.
    engine::ObscuredString boardId;
    /// 1 once the service accepted achievement 1..5 ("ach01" .. "ach05").
    int ach01 = 0;
    int ach02 = 0;
    int ach03 = 0;
    int ach04 = 0;
    int ach05 = 0;

    /// Run set-up, before LoadRecords: selects the mode's record, key, board and shape sprites.
    /// A mode outside 1..10 changes nothing.
    void SetModeRecord();
    /// Run set-up: every record, the tutorial flag, the progress and the plain flags.
    void LoadRecords();
    /// The wallet and the stage progress. Ends every running wallet count first, so the shown
    /// wallet equals the store at once.
    void LoadProgress();
    /// Endless game over: the bonus, and on a new record its notice, save and reports.
    void CheckNewRecord();
    /// Endless game over: reports every achievement whose floor is passed and not yet accepted.
    void CheckAchievements();
    /// The floor count to the current mode's board.
    void ReportFloor();
    /// The sum of the ten endless bests to its board.
    void ReportEndlessTotal();
    /// Stage clear, before the progress is saved: shows the first-clear bonus control.
    void CheckClearBonus();
    /// Stage clear: stores stage + 1 as the mode's progress unless it is already further.
    void SaveStageProgress();
    /// Stage clear, after the save: the sum of the ten stage progress values to its board.
    void ReportStageTotal();

  private:
    GameManager& gm;
};
