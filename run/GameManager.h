#pragma once
// The hub of the scene "game": start-up, the per-frame run state machine, run set-up,
// count-downs, the stage-clear test, the jump, and stopping and resuming the lines' bars.
// The run state it drives is the class-level RunState it derives from, so every component
// writes GameManager::state and the like.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/obscured/ObscuredFloat.h"
#include "platform/obscured/ObscuredInt.h"
#include "platform/obscured/ObscuredString.h"
#include "platform/render/Sprite.h"
#include "platform/services/BannerView.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/LocalDateTime.h"
#include "platform/services/RewardedAd.h"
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
    /// 1 once the item tutorial was finished and paid ("slo").
    engine::ObscuredInt itemTutoDone;
    /// 1 once the service accepted achievement 1..5 ("ach01" .. "ach05").
    int ach01 = 0;
    int ach02 = 0;
    int ach03 = 0;
    int ach04 = 0;
    int ach05 = 0;
    /// The "Link", "Rate" and "ShopHand" flags of the store prompts.
    int linkDone = 0;
    int rateDone = 0;
    int shopHandDone = 0;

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

    // ---- Game modes, stages and the stage level table (GameManagerStages.cpp) ----
    /// The level 1..60 of the chosen mode and stage; 0 until first set.
    engine::ObscuredInt level;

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

    // ---- Endless line generator (GameManagerEndless.cpp) ----
    /// Pool tag of the next endless line (always one of the pattern table's tags).
    std::string_view nextLineTag = "line2";
    /// Pattern of the group after the closing base line; that base line's lineSetC.
    engine::ObscuredInt nextPattern;
    /// Cells each piece of the next ordinary line carries.
    int lineBoxCount = 1;

    /// Spawns the next endless line above the last. With no free pooled line of the tag the line
    /// is left out and nextLineY stays; what was chosen before the pool was asked stands.
    void SpawnEndlessLine();
    /// Draws the speed and, when the group is complete, switches to its closing base line and
    /// draws the next group's colour.
    void PickNextLine();
    /// For the base line being spawned: the next group's pattern (in order below floor 56,
    /// random 10 or 11 from it), its counts and the face it needs.
    void NextPatternAfterBonus();
    /// For the ordinary line being spawned: its cells per piece, counted off the group.
    void NextBoxCount();
    /// `randomLineSpeed` from the mode's range; a mode outside 1..10 leaves it as it is.
    void PickLineSpeed();
    /// The pattern table's tag and counts for `linePattern`; an unknown pattern changes nothing.
    void SetLinePattern();
    /// A group colour other than `lastColorIndex` into `colorIndex` and `boxsColor`; the caller
    /// then sets `lastColorIndex`.
    void PickBoxColor();
    /// `linebox` from `nextPattern` (1..11); any other pattern leaves it as it is.
    void SetLineBox();

    // ---- Diamond wallet and play items (GameManagerItems.cpp) ----
    // Scene references: the item panel and its purchase controls, the slow motion's notice, the
    // item marks (general, on the endless display, on the stage display), the item tutorial
    // panel and the jump control it hides, the item descriptions and their controls, and the
    // red mark of a running spend.
    engine::GameObject* PanelItems = nullptr;
    engine::GameObject* ButtonItem01 = nullptr;
    engine::GameObject* ButtonItem02 = nullptr;
    engine::GameObject* ButtonItem03 = nullptr;
    engine::GameObject* TextItem03 = nullptr;
    engine::GameObject* ImageItemStar = nullptr;
    engine::GameObject* endItemStar = nullptr;
    engine::GameObject* stageItemStar = nullptr;
    engine::GameObject* PanelItemDesTuto = nullptr;
    engine::GameObject* touchButton = nullptr;
    engine::GameObject* TextItemDes01 = nullptr;
    engine::GameObject* TextItemDes02 = nullptr;
    engine::GameObject* TextItemDes03 = nullptr;
    engine::GameObject* ButtonItemDes01 = nullptr;
    engine::GameObject* ButtonItemDes02 = nullptr;
    engine::GameObject* ButtonItemDes03 = nullptr;
    engine::GameObject* subingRed = nullptr;

    /// Prices of the three items and how long items 2 and 3 last, in game-clock seconds.
    static constexpr int kItem01Cost = 200;
    static constexpr int kItem02Cost = 50;
    static constexpr int kItem03Cost = 500;
    static constexpr float kItem02Sec = 10;
    static constexpr float kItem03Sec = 30;
    /// Names the item timers run under on the manager.
    static constexpr std::string_view kLineStopRoutine = "LineStopRoutine";
    static constexpr std::string_view kSlowRoutine = "SlowRoutine";

    /// Banks `amount` now: stores the wallet total plus it, then counts the shown wallet up.
    void AddDia(int amount);
    /// The continue offer's pay control: pays `contidia` and continues, or, when the wallet
    /// total is short, shows subRed and plays the fail sound and changes nothing else.
    void SubDia();
    /// Purchase controls of items 1..3 (200, 50, 500 diamonds).
    void LineStopItem01();
    void LineStopItem02();
    void LineStopItem03();
    /// Opens the item panel and stops the game clock; only in play (states 3 and 23).
    void UseItems();
    /// Closes the item panel and restarts the game clock.
    void PanelItemsOff();
    /// Shows description k (1..3) in place of its control; 4 shows none; others do nothing.
    void ButtonItemDes(int k);
    /// 1 shows the three purchase controls, 2 hides the panel, 3 shows it, 4 shows the item
    /// marks; other values do nothing.
    void SetItemPanel(int mode);
    /// 1 starts the slow motion, 2 ends a running one, 3 resumes its timer after a count-down.
    void SlowItem(int mode);
    /// Shows or hides the general, endless and stage item marks (the general one goes back to
    /// its rest place when hidden).
    void SetItemStars(bool item1, bool item2, bool item3);
    /// End of a count-down: the item marks of endless or stage play for a player far enough on,
    /// and the item tutorial until it is done.
    void ShowItemsEndless();
    void ShowItemsStage();
    /// Pays `cost` for item `kind` when the wallet total and the box's position allow it.
    void BuyItem(int cost, int kind);
    /// Shows or hides the three descriptions and their controls by the six flags.
    void SetItemDes(bool text1, bool button1, bool text2, bool button2, bool text3, bool button3);
    /// Opens the item tutorial (and hides the jump control) until it was finished once.
    void CheckItemDesTuto();
    /// Item 2's timer: resumes the landed lines' bars when `countItem` runs out.
    engine::Routine LineStopRoutine();
    /// Item 3's timer: ends the slow motion when `countItem2` runs out.
    engine::Routine SlowRoutine();

    // ---- Double-diamond boost (GameManagerBoost.cpp) ----
    // Scene references: the boost's start animation panel (optional), its notice during play,
    // the notices and double marks of the endless and stage end panels, and the offer control.
    engine::GameObject* panelBoostAni = nullptr;
    engine::GameObject* boostTextStart = nullptr;
    engine::GameObject* boostTextEnd = nullptr;
    engine::GameObject* boostTextStage = nullptr;
    engine::GameObject* boostX2EndBonus = nullptr;
    engine::GameObject* boostX2StageBonus = nullptr;
    engine::GameObject* boostStart = nullptr;

    /// Seconds of play a boost lasts.
    static constexpr float kBoostSec = 300;
    /// The name the boost's clock runs under on the manager.
    static constexpr std::string_view kBoostRoutine = "BoostRoutine";

    /// The boost advert's reward: doubles the end-of-run bonuses and starts the boost clock.
    void StartBoost();
    /// The boost clock ran out: multiplier 1, a full boost again, the offer back.
    void EndBoost();
    /// Shows the boost controls of multiplier 1 or 2; other values do nothing.
    void ShowBoost(int multiplier);
    /// The boost clock: one second off `boost` per second of play (states 3 and 23).
    engine::Routine BoostRoutine();

    // ---- Continue after a fail (GameManagerContinue.cpp) ----
    /// 1 from a continue until the failing line has been restarted.
    int contiLineReset = 0;

    /// After a fail (states 4 and 25): offers the continue, or ends a run that had one.
    void CheckConti();
    /// Performs the continue: lines and box back, then a 3 s count-down. Does not change
    /// `conti`; every caller adds 1 after it.
    void SetContiYes();
    /// The decline control of the offer: ends the run at once.
    void ContiXbutton();
    /// Restarts the line of the failing piece, hides the line the box is put back on.
    void ResetDeathLines();
    /// A pooled continue line at `contiY`, when the pool has one.
    void SpawnContiLine();
    /// The box back at `contiY`, its face as before the failing piece.
    void PlaceContiBox();

    // ---- Adverts and rewarded payouts (GameManagerAdverts.cpp) ----
    // Scene references: the daily bonus panel, the home panel and the boost offer.
    engine::GameObject* bonusPanel = nullptr;
    engine::GameObject* startPanel = nullptr;
    engine::GameObject* panelBoost = nullptr;

    /// The advert objects last requested; each is used for one showing.
    std::unique_ptr<services::RewardedAd> rewardedAd;
    std::unique_ptr<services::InterstitialAd> interstitial;
    std::unique_ptr<services::BannerView> bannerView;
    /// Interstitial pacing: 0, 1 or 2; at 2 the next AdmobShow shows one.
    engine::ObscuredInt adCount;
    /// AdmobShow calls since the last rate offer.
    int playCount = 0;
    /// What the next earned reward does (1 .. 6) and how many diamonds kinds 1, 3, 4, 5 pay.
    engine::ObscuredInt rewardKind;
    engine::ObscuredInt rewardAmount;
    /// Flight target kind of the next advert payout.
    int rewardTarget = 0;

    /// The extra every advert load carries: no personalised adverts.
    static constexpr const char* kNoPersonalisedKey = "npa";
    static constexpr const char* kNoPersonalisedValue = "1";

    /// Start-up and after every showing or failure: a new rewarded advert, loading.
    void RequestRewardedAd();
    /// Start-up: the bottom banner, loading.
    void RequestBanner();
    /// Start-up and after each close: a new interstitial, loading.
    void RequestInterstitial();
    /// Banner control (0 hide, 1 show); does nothing before the first group of a run is passed.
    void BadShow(int mode);
    /// Bound to reward controls, before ShowRAd: what the reward will be (1 .. 6).
    void AdsRewerd(int kind);
    /// Bound to reward controls, before ShowRAd: the flight target kind of the payout.
    void SetUads(int target);
    /// Bound to reward controls: shows the loaded rewarded advert, or asks for a new one.
    void ShowRAd();
    void ShowRewardedAd();
    /// Bound to the controls that leave an end panel: interstitial pacing.
    void AdmobShow();
    /// End-panel bonus controls: 1 the endless bonus, 2 the stage-clear bonus; others nothing.
    void GetBonus(int k);
    /// Last step of the item tutorial: pays 100 and marks the tutorial done.
    void FinishBonus();
    /// Shows the endless game-over advert control from floor 10 on.
    void GoverAdsLineOn();
    /// The advert service's completion of its set-up: nothing to do.
    void OnAdsInitialized();
    // Advert events, delivered on the main thread at the start of a frame.
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& error);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& error);
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();
    void HandleOnAdClosed();
    void HandleOnAdFailedToLoad(const std::string& error);
    void HandleLeavingApplication();

    // ---- Store links, rating and daily prompts (GameManagerLinks.cpp) ----
    // Scene references: the rate offer and the guide hands of a new player (07 the shop hint).
    engine::GameObject* ratebutton = nullptr;
    engine::GameObject* guideHand01 = nullptr;
    engine::GameObject* guideHand02 = nullptr;
    engine::GameObject* guideHand03 = nullptr;
    engine::GameObject* guideHand04 = nullptr;
    engine::GameObject* guideHand05 = nullptr;
    engine::GameObject* guideHand06 = nullptr;
    engine::GameObject* guideHand07 = nullptr;

    /// 1 when no rate offer may be made in this scene.
    int rateShown = 0;
    /// The local time dayCheck took, its day of the month, and the stored "daycheck".
    services::LocalDateTime nowDate;
    engine::ObscuredInt today;
    engine::ObscuredInt savedDay;

    /// Bound to the rate controls: marks "Rate" and opens this game's store page.
    void Rate();
    /// Bound to link controls: 1 .. 4 the maker's other games, 5 this game; marks "Link".
    void Link(int k);
    /// Bound to the control the shop hint points at: the hint is not shown again.
    void SetShophand();
    /// Destroys the banner and loads the opening scene, which loads "game" again.
    void ReStartApp();
    /// Before the first frame: the daily bonus panel, or the home panel when today's bonus
    /// was claimed.
    void dayCheck();
    /// At each run set-up: the guide hands for what the player has not done yet.
    void CheckGuide();
    /// Endless game over and stage clear: shows the rate offer after enough play, once a scene.
    void CheckRateOfferEndless();
    void CheckRateOfferStage();

  private:
    void SetShown(engine::GameObject* object, bool shown);
    void EmptyFaces();
};
