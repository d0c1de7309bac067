// GameManager: The endless line generator. Nothing here yet: the run flow calls these and goes on.

#include "run/GameManager.h"

void GameManager::SpawnEndlessLine() {}
void GameManager::SetLinePattern() {}
void GameManager::PickBoxColor() {}
