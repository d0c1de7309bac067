// GameManager: Records, progress and score reporting. Nothing here yet: the run flow calls these and goes on.

#include "run/GameManager.h"

void GameManager::SetModeRecord() {}
void GameManager::LoadRecords() {}
void GameManager::CheckNewRecord() {}
void GameManager::CheckAchievements() {}
void GameManager::CheckClearBonus() {}
void GameManager::SaveStageProgress() {}
void GameManager::ReportStageTotal() {}
