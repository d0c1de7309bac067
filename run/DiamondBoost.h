#pragma once
// The double-diamond boost. A rewarded advert starts it; while it runs the end-of-run bonuses
// are doubled, and its clock, a routine on the game manager, only runs while a run is in play.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/obscured/ObscuredInt.h"

class DiamondBoost {
  public:
    /// `clockOwner` is the component the boost clock runs on.
    explicit DiamondBoost(engine::Component& clockOwner) : clockOwner(clockOwner) {}

    // Scene references: the boost's start animation panel (optional), its notice during play,
    // the notices and double marks of the endless and stage end panels, and the offer control.
    engine::GameObject* panelBoostAni = nullptr;
    engine::GameObject* boostTextStart = nullptr;
    engine::GameObject* boostTextEnd = nullptr;
    engine::GameObject* boostTextStage = nullptr;
    engine::GameObject* boostX2EndBonus = nullptr;
    engine::GameObject* boostX2StageBonus = nullptr;
    engine::GameObject* boostStart = nullptr;

    /// The diamond multiplier of the end-of-run bonuses: 1, or 2 while a boost runs.
    engine::ObscuredInt boostX;

    /// Seconds of play a boost lasts.
    static constexpr float kBoostSec = 300;
    /// The name the boost's clock runs under on the manager.
    static constexpr std::string_view kBoostRoutine = "BoostRoutine";

    /// Start-up: no boost, a full boost's time ready, the offer shown.
    void ResetBoost();
    /// The boost advert's reward: doubles the end-of-run bonuses and starts the boost clock.
    void StartBoost();
    /// The boost clock ran out: multiplier 1, a full boost again, the offer back.
    void EndBoost();
    /// Shows the boost controls of multiplier 1 or 2; other values do nothing.
    void ShowBoost(int multiplier);
    /// The boost clock: one second off `boost` per second of play (states 3 and 23).
    engine::Routine BoostRoutine();

  private:
    engine::Component& clockOwner;
};
