// GameManager: The double-diamond boost. Nothing here yet: the run flow calls these and goes on.

#include "run/GameManager.h"

void GameManager::ShowBoost(int) {}
