/*
 * Plays the panel sound, or nothing while no SEmanager instance exists.
 */
#include "pieces/BoxLazer.h"

#include "run/SEmanager.h"

void BoxLazer::PlayLazerSound() {
    if (SEmanager::instance) SEmanager::instance->PlayPanelSE();
}
