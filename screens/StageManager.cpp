/*
 * Brings the mode locks up to date with stage progress whenever enabled.
 */
#include "screens/StageManager.h"

#include "run/RunState.h"

void StageManager::OnEnable() {
    ModeLocks::Show(lock, RunState::gstage, kOpensNext);
}
