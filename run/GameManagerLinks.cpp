// GameManager: Store links, rating and daily prompts. Nothing here yet: the run flow calls these and goes on.

#include "run/GameManager.h"

void GameManager::dayCheck() {}
void GameManager::CheckGuide() {}
void GameManager::CheckRateOfferEndless() {}
void GameManager::CheckRateOfferStage() {}
