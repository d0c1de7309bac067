#pragma once
// The game manager's side of the diamond wallet (banking, the spend mark) and the three play
// items bought with diamonds during a run: the item panel, which stops the game clock while it
// is open, the purchase rules, each item's effect and timer, the item marks shown when a run
// starts, the item tutorial's trigger and payout, and the item descriptions. Every price is
// tested and paid through the wallet (Wallet), against its total.

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/obscured/ObscuredInt.h"

class GameManager;

class PlayItems {
  public:
    explicit PlayItems(GameManager& gm) : gm(gm) {}

    // Scene references: the item panel and its purchase controls, the running items' notices,
    // the item marks (general, on the endless display, on the stage display), the item tutorial
    // panel and the jump control it hides, the item descriptions and their controls, and the
    // red mark of a running spend.
    engine::GameObject* PanelItems = nullptr;
    engine::GameObject* ButtonItem01 = nullptr;
    engine::GameObject* ButtonItem02 = nullptr;
    engine::GameObject* ButtonItem03 = nullptr;
    engine::GameObject* TextItem01 = nullptr;
    engine::GameObject* TextItem02 = nullptr;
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

    /// 1 once the item tutorial was finished and paid ("slo").
    engine::ObscuredInt itemTutoDone;

    /// Prices of the three items and how long items 2 and 3 last, in game-clock seconds.
    static constexpr int kItem01Cost = 200;
    static constexpr int kItem02Cost = 50;
    static constexpr int kItem03Cost = 500;
    static constexpr float kItem02Sec = 10;
    static constexpr float kItem03Sec = 30;
    /// Names the item timers run under on the manager.
    static constexpr std::string_view kLineStopRoutine = "LineStopRoutine";
    static constexpr std::string_view kSlowRoutine = "SlowRoutine";

    /// Banks `amount` now through the wallet, counting the shown wallet up on the manager.
    void AddDia(int amount);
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
    /// A run failed or ended: the item panel closes, a running slow motion ends, no item marks.
    void CloseItemsAtRunEnd();
    /// A touch in play: ends item 2's pause of the bars early and hides item 1's notice.
    void EndItemNoticesOnTouch();
    /// Last step of the item tutorial: pays its reward and marks the tutorial done.
    void FinishBonus();
    /// Run set-up: whether the item tutorial was finished, from the store.
    void LoadTutorialDone();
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

  private:
    void ShowItemsUnlocked(bool endless);
    void EndLineStop();
    void EndSlowMotion();
    /// An item's timer: game-clock seconds off `secondsLeft` each frame, then `done`.
    engine::Routine ItemTimer(float& secondsLeft, void (PlayItems::*done)());

    GameManager& gm;
};
