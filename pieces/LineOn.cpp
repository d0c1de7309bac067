/*
 * Plays the bonus-line sound on enabling, provided a sound manager exists.
 */
#include "pieces/LineOn.h"

#include "run/SEmanager.h"

void LineOn::OnEnable() {
    if (SEmanager::instance) SEmanager::instance->PlayBonusLineSE();
}
