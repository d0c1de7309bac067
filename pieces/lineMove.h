#pragma once
// A sliding line carrying four pieces. For now only the switches of its timer bar that the run
// flow drives: stopping it, and restarting it once a piece has landed.

#include "platform/engine/Component.h"
#include "platform/obscured/ObscuredInt.h"

class lineMove : public engine::Component {
  public:
    /// 1 once a piece of this line has landed.
    engine::ObscuredInt passline;
    /// True while the bar is meant to run.
    bool lineScaleOn = false;

    /// Freezes the bar.
    void StopLineA() { lineScaleOn = false; }
    /// Restarts a frozen bar if a piece has landed.
    void GoLine() {
        if (passline == 1) lineScaleOn = true;
    }
};
