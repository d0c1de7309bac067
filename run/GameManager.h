#pragma once
// The hub of the scene "game": start-up, the per-frame run state machine, run set-up,
// count-downs, the stage-clear test, the jump, and stopping and resuming the lines' bars.
// The run state it drives is the class-level RunState it derives from, so every component
// writes GameManager::state and the like.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/obscured/ObscuredFloat.h"
#include "platform/obscured/ObscuredInt.h"
#include "platform/render/Sprite.h"
#include "run/RunState.h"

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
    engine::GameObject* subRed = nullptr;
    engine::GameObject* contiPanel = nullptr;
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
    engine::GameObject* TextItem01 = nullptr;
    engine::GameObject* TextItem02 = nullptr;
    engine::Sprite tesselimageL01;

    // Instance fields written here, owned by the line generator, boost and continue.
    engine::ObscuredInt lineDir = 1;
    engine::ObscuredInt boostX;
    float nextLineY = 0;
    engine::ObscuredInt linePattern;
    int groupCellsLeft = 0;
    engine::ObscuredFloat lineSpeedUp;
    engine::ObscuredFloat lineScaleSpeedUp;
    engine::ObscuredFloat randomLineSpeed;
    int colorIndex = 0;
    int lastColorIndex = 0;
    engine::ObscuredInt stageGroups;
    float contiY = 0;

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

    // Used by the other operations of the run flow.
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

    // ---- Records, progress and score reporting (GameManagerRecords.cpp) ----
    void SetModeRecord();
    void LoadRecords();
    void CheckNewRecord();
    void CheckAchievements();
    void CheckClearBonus();
    void SaveStageProgress();
    void ReportStageTotal();

    // ---- Game modes, stages and the stage level table (GameManagerStages.cpp) ----
    void BuildStageLevel();
    void SetLevel();

    // ---- Endless line generator (GameManagerEndless.cpp) ----
    void SpawnEndlessLine();
    void SetLinePattern();
    void PickBoxColor();

    // ---- Diamond wallet and play items (GameManagerItems.cpp) ----
    void SetItemPanel(int mode);
    void SlowItem(int mode);
    void SetItemStars(bool item1, bool item2, bool item3);
    void ShowItemsEndless();
    void ShowItemsStage();

    // ---- Double-diamond boost (GameManagerBoost.cpp) ----
    void ShowBoost(int multiplier);

    // ---- Continue after a fail (GameManagerContinue.cpp) ----
    void CheckConti();

    // ---- Adverts and rewarded payouts (GameManagerAdverts.cpp) ----
    void RequestRewardedAd();
    void RequestBanner();
    void RequestInterstitial();
    void BadShow(int mode);

    // ---- Store links, rating and daily prompts (GameManagerLinks.cpp) ----
    void dayCheck();
    void CheckGuide();
    void CheckRateOfferEndless();
    void CheckRateOfferStage();

private:
    void SetShown(engine::GameObject* object, bool shown);
    void EmptyFaces();
};
