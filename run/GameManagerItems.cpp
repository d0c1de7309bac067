// GameManager: The diamond wallet and the play items. Nothing here yet: the run flow calls these and goes on.

#include "run/GameManager.h"

void GameManager::SetItemPanel(int) {}
void GameManager::SlowItem(int) {}
void GameManager::SetItemStars(bool, bool, bool) {}
void GameManager::ShowItemsEndless() {}
void GameManager::ShowItemsStage() {}
