// GameManager: the double-diamond boost. A rewarded advert starts it; while it runs the
// end-of-run bonuses are doubled, and its clock only runs while a run is in play.

#include "run/GameManager.h"

using namespace StateCode;

void GameManager::StartBoost() {
    SetShown(panelBoostAni, true);
    boostX = 2;
    // One clock: a second start while one runs would take two seconds a second.
    StopRoutine(kBoostRoutine);
    StartRoutine(kBoostRoutine, BoostRoutine());
    ShowBoost(2);
}

void GameManager::EndBoost() {
    boostX = 1;
    boost = kBoostSec;
    StopRoutine(kBoostRoutine);
    ShowBoost(1);
}

engine::Routine GameManager::BoostRoutine() {
    while (boost > 0.0f) {
        if (state == kEndlessPlay || state == kStagePlay) {
            boost = boost - 1.0f;
            if (boost <= 0.0f) EndBoost();  // stops this routine: it ends at the next wait
        }
        co_await engine::WaitSeconds{1.0f};
    }
}

void GameManager::ShowBoost(int multiplier) {
    if (multiplier != 1 && multiplier != 2) return;
    const bool on = multiplier == 2;
    // With the start animation in the scene, the animation brings the notice up itself, and the
    // showings at a run's end leave it up.
    if (!on || panelBoostAni == nullptr) SetShown(boostTextStart, on);
    SetShown(boostTextEnd, on);
    SetShown(boostTextStage, on);
    SetShown(boostX2EndBonus, on);
    SetShown(boostX2StageBonus, on);
    SetShown(boostStart, !on);
}
