/*
 * Writes the shared run values when a run fails and when everything returns to its starting
 * values.
 */
#include "run/RunState.h"

void RunState::FailRun(FailCause cause, float lineY) {
    contiset = static_cast<int>(cause);
    nowpoy = lineY;
    // Needs the old state, from which the matching fail state is chosen.
    state = StateCode::FailedFrom(state);
}

void RunState::ResetToClassSetUp() {
    state = 0;
    gamemode = 0;
    stage = 0;
    count = 0;
    online = 0;
    floor = 0;
    stclear = 0;
    stageline = 0;
    conti = 0;
    contidia = 0;
    contiset = 0;
    nowpoy = 0;
    bonus = 0;
    dia = 0;
    // gstage01 to gstage10 refer into this array, so they reset with it.
    for (auto& v : gstage) v = 0;
    for (auto& v : tfs) v = 0;
    tf11 = 0;
    tf12 = 0;
    inblack.fill(0);
    linebox = 0;
    boxsColor = {0, 0, 0, 0};
    checkitem01 = 0;
    checkitem02 = 0;
    allspeed = 1.0f;
    countItem = 0;
    countItem2 = 0;
    boost = 0.0f;
    ko = 0;
    tessel = {};
    tesselL = {};
    rewardcount = 0;
}
