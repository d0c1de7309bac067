/*
 * Puts the scale ScaleFor picks for a reason onto the engine clock.
 */
#include "run/GameClock.h"

#include "platform/engine/Time.h"

void GameClock::Set(Reason why) {
    engine::Time::timeScale = ScaleFor(why);
}
