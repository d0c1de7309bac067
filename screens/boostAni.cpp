/*
 * Handlers driven by the boost animation: each does one independent step, skipping a missing
 * caption or sound manager.
 */
#include "screens/boostAni.h"

#include "run/SEmanager.h"

void boostAni::OnTextBoost() {
    if (textboost) textboost->SetActive(true);
}

void boostAni::OnSound() {
    if (SEmanager::instance) SEmanager::instance->PlayDoubleBonusSE();
}

void boostAni::Off() {
    gameObject().SetActive(false);
}
