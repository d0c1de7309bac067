/*
 * Plays sound effects through one audio source: each effect method hands its clip to PlayOnce,
 * which looks the source up again if Awake found none.
 */
#include "run/SEmanager.h"

// A second SEmanager that never registered leaves the live one in place when it is destroyed.
SEmanager::~SEmanager() {
    if (instance == this) instance = nullptr;
}

void SEmanager::Awake() {
    if (instance == nullptr) instance = this;
    if (audioSource == nullptr) audioSource = GetComponent<engine::AudioSource>();
}

void SEmanager::PlayOnce(const engine::AudioClip* clip, float volumeScale) {
    if (audioSource == nullptr) audioSource = GetComponent<engine::AudioSource>();
    // Without a source on the object the effect is silently dropped.
    if (audioSource != nullptr) audioSource->PlayOneShot(clip, volumeScale);
}

void SEmanager::PlayPanelSE() {
    PlayOnce(panelSE, kPanelVolume);
}
void SEmanager::PlayButtonSE() {
    PlayOnce(buttonSE);
}
void SEmanager::PlayjumpSE() {
    PlayOnce(jumpSE);
}
void SEmanager::PlayboxTouchSE() {
    PlayOnce(boxTouchSE);
}
void SEmanager::PlayboxDeadSE() {
    PlayOnce(boxDeadSE);
}
void SEmanager::PlayboxClearSE() {
    PlayOnce(boxClearSE);
}
void SEmanager::PlayDiaSE() {
    PlayOnce(diaSE);
}
void SEmanager::PlayLineLaserSE() {
    PlayOnce(lineLaserSE);
}
void SEmanager::PlayMatchBoxSE() {
    PlayOnce(matchboxSE);
}
void SEmanager::PlayItemsOnSE() {
    PlayOnce(itmesOnSE);
}
void SEmanager::PlayBonusLineSE() {
    PlayOnce(bonuslineSE);
}
void SEmanager::PlayDoubleBonusSE() {
    PlayOnce(doublebonusSE);
}
