#pragma once
// The hub of the scene "game": start-up, the per-frame run state machine, run set-up,
// count-downs, the stage-clear test, the jump, and stopping and resuming the lines' bars. Each
// area around the runs is a class of its own that the manager owns (records, stages, the endless
// line generator, items, boost, continue, adverts, store links, daily prompts); controls bind
// to the area that answers them, under the operation's own name. The run state it drives is the
// class-level RunState it derives from, so every component writes GameManager::state and the
// like.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"
#include "run/Adverts.h"
#include "run/Continues.h"
#include "run/DailyPrompts.h"
#include "run/DiamondBoost.h"
#include "run/EndlessLines.h"
#include "run/PlayItems.h"
#include "run/Records.h"
#include "run/RunState.h"
#include "run/StageBuilder.h"
#include "run/StoreLinks.h"

class GameManager : public engine::Component, public RunState {
  public:
    // Scene references, set by the scene and never assigned by code.
    engine::GameObject* boxMove = nullptr;  // the player's box object
    engine::GameObject* box2 = nullptr;
    engine::GameObject* box4 = nullptr;
    engine::GameObject* box9 = nullptr;
    engine::GameObject* box16 = nullptr;
    engine::GameObject* boxTail = nullptr;
    engine::GameObject* mainCam = nullptr;
    engine::GameObject* endlessScore = nullptr;
    engine::GameObject* stageUI = nullptr;
    engine::GameObject* countText = nullptr;
    engine::GameObject* subRed = nullptr;  // the red mark shown when the wallet is short
    engine::GameObject* goverButton = nullptr;
    engine::GameObject* goverBonusButton = nullptr;
    engine::GameObject* goverAdsButton = nullptr;
    engine::GameObject* stClearPanel = nullptr;
    engine::GameObject* stClearAdsButton = nullptr;
    engine::GameObject* stGameOverPanel = nullptr;
    engine::GameObject* stGoverAdsButton = nullptr;
    engine::GameObject* stagegamemodePanel = nullptr;
    engine::GameObject* tutoPanel = nullptr;
    engine::GameObject* tutoPanelbutton = nullptr;
    engine::Sprite tesselimageL01;

    // The areas. Each keeps its own state and scene references and reaches the others only
    // through the manager; pieces and screens reach none of them, only the run state.
    StoreLinks links{*this};
    DailyPrompts prompts{links};
    Records records{*this};
    EndlessLines endless;
    StageBuilder stages{*this};
    DiamondBoost diaBoost{*this};
    PlayItems items{*this};
    Continues continues{*this};
    Adverts adverts{*this};

    /// Fixed values of the run flow.
    static constexpr engine::Vector3 kBoxStart{0, -2, 0};
    static constexpr engine::Vector3 kCameraStart{0, -10, -10};
    static constexpr engine::Vector2 kJumpForce{0, 50};
    static constexpr float kCountdownSec = 3;
    static constexpr float kCountdownDone = 10;
    static constexpr int kBgMoves = 10;

    /// Creation: the language check.
    void Awake() override;
    /// Before the first frame: the start-up sequence, ending in the home state.
    void Start() override;
    /// The per-frame step: switch on `state`.
    void Update() override;

    // Bound to controls of the scene.
    void SetState(int code);
    void CheckTuto();
    void NextStage();
    void GoHome();
    void BoxMoveUp();
    void StopLineAll();
    void GoLineAll();
    /// Destroys the banner and loads the opening scene, which loads "game" again.
    void ReStartApp();

    // Used by the areas and by the per-frame step.
    void CheckLanguage();
    void ResetRun();
    void HideAllLines();
    void HideLines(std::string_view tag);
    void HideBgMoves();
    void ResetBoxes();
    void ResetBoxOne();
    void ShowBox(int slots);
    void CountDown(int phase);
    void CheckStageClear();
    void StopLines(std::string_view tag);
    void GoLines(std::string_view tag);
    void SpawnBgMoves();
    void UpForce();
    /// A payment refused for a short wallet: the red wallet mark and the fail sound.
    void RefuseShortWallet();

  private:
    void EmptyFaces();
};
