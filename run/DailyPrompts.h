#pragma once
// The prompts around the runs: at start-up the daily bonus panel, or the home panel when today's
// bonus was already claimed; at each run set-up the guide hands that show a new player where to
// touch; and the shop hint until it was seen.

#include "platform/engine/GameObject.h"
#include "platform/obscured/ObscuredInt.h"
#include "platform/services/LocalDateTime.h"

class StoreLinks;

class DailyPrompts {
  public:
    /// `links` learns whether a rate offer may be made in this scene.
    explicit DailyPrompts(StoreLinks& links) : links(links) {}

    // Scene references: the daily bonus panel, the home panel, and the guide hands of a new
    // player (07 the shop hint).
    engine::GameObject* bonusPanel = nullptr;
    engine::GameObject* startPanel = nullptr;
    engine::GameObject* guideHand01 = nullptr;
    engine::GameObject* guideHand02 = nullptr;
    engine::GameObject* guideHand03 = nullptr;
    engine::GameObject* guideHand04 = nullptr;
    engine::GameObject* guideHand05 = nullptr;
    engine::GameObject* guideHand06 = nullptr;
    engine::GameObject* guideHand07 = nullptr;

    /// The "ShopHand" flag: 1 once the shop hint was seen.
    int shopHandDone = 0;
    /// The local time dayCheck took, its day of the month, and the stored "daycheck".
    services::LocalDateTime nowDate;
    engine::ObscuredInt today;
    engine::ObscuredInt savedDay;

    /// Before the first frame: the daily bonus panel, or the home panel when today's bonus
    /// was claimed (and then no rate offer in this scene).
    void dayCheck();
    /// At each run set-up: the guide hands for what the player has not done yet.
    void CheckGuide();
    /// Bound to the control the shop hint points at: the hint is not shown again.
    void SetShophand();
    /// Run set-up: the "ShopHand" flag from the store.
    void LoadShopHandDone();

  private:
    StoreLinks& links;
};
