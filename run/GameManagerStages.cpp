// GameManager: Game modes, stages and the stage level table. Nothing here yet: the run flow calls these and goes on.

#include "run/GameManager.h"

void GameManager::BuildStageLevel() {}
void GameManager::SetLevel() {}
