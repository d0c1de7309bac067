#include "screens/endlessManager.h"

#include "run/GameManager.h"

void endlessManager::OnEnable() {
    ModeLocks::Show(lock, GameManager::tfs, kOpensNext);
}
