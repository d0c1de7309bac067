// GameManager: Continuing after a fail. Nothing here yet: the run flow calls these and goes on.

#include "run/GameManager.h"

void GameManager::CheckConti() {}
