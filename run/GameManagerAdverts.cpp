// GameManager: Adverts and rewarded payouts. Nothing here yet: the run flow calls these and goes on.

#include "run/GameManager.h"

void GameManager::RequestRewardedAd() {}
void GameManager::RequestBanner() {}
void GameManager::RequestInterstitial() {}
void GameManager::BadShow(int) {}
