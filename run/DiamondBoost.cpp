#include "run/DiamondBoost.h"

#include "run/RunState.h"
#include "run/Visibility.h"

void DiamondBoost::ResetBoost() {
    RunState::boost = kBoostSec;
    boostX = 1;
}

void DiamondBoost::StartBoost() {
    SetShown(panelBoostAni, true);
    boostX = 2;
    // One clock: a second start while one runs would take two seconds a second.
    clockOwner.StopRoutine(kBoostRoutine);
    clockOwner.StartRoutine(kBoostRoutine, BoostRoutine());
    ShowBoost(2);
}

void DiamondBoost::EndBoost() {
    boostX = 1;
    RunState::boost = kBoostSec;
    clockOwner.StopRoutine(kBoostRoutine);
    ShowBoost(1);
}

engine::Routine DiamondBoost::BoostRoutine() {
    while (RunState::boost > 0.0f) {
        if (StateCode::InPlay(RunState::state)) {
            RunState::boost = RunState::boost - 1.0f;
            if (RunState::boost <= 0.0f)
                EndBoost();  // stops this routine: it ends at the next wait
        }
        co_await engine::WaitSeconds{1.0f};
    }
}

void DiamondBoost::ShowBoost(int multiplier) {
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
