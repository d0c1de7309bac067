/*
 * Keeps at most one mode header visible, by hiding all of them before showing the chosen one.
 */
#include "screens/panelStage.h"

#include "run/RunState.h"

void panelStage::OnEnable() {
    HideTops();
    ShowTop();
}

void panelStage::HideTops() {
    for (int m = 1; m <= 10; ++m)
        if (top[m]) top[m]->SetActive(false);
}

void panelStage::ShowTop() {
    shownMode = RunState::gamemode;
    // The range check keeps the index inside top.
    if (shownMode >= 1 && shownMode <= 10 && top[shownMode]) top[shownMode]->SetActive(true);
}
