#include "screens/StageManager.h"

#include "run/GameManager.h"

void StageManager::OnEnable() {
    ModeLocks::Show(lock, GameManager::gstage, kOpensNext);
}
