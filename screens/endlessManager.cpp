/*
 * Brings the mode locks up to date with endless records whenever enabled.
 */
#include "screens/endlessManager.h"

#include "run/RunState.h"

void endlessManager::OnEnable() {
    ModeLocks::Show(lock, RunState::tfs, kOpensNext);
}
