#pragma once
// The locks of the stage play mode selection: mode N opens once every stage of mode N-1 is
// cleared (its next stage to play passes 30).

#include "platform/engine/Component.h"
#include "screens/ModeLocks.h"

class StageManager : public engine::Component {
  public:
    /// A mode's progress from which the next mode is open (stage 30 cleared).
    static constexpr int kOpensNext = 31;

    /// lock[2] .. lock[10] are lock02 .. lock10; set by the scene.
    ModeLocks::Locks lock{};
    engine::GameObject*& lock02 = lock[2];
    engine::GameObject*& lock03 = lock[3];
    engine::GameObject*& lock04 = lock[4];
    engine::GameObject*& lock05 = lock[5];
    engine::GameObject*& lock06 = lock[6];
    engine::GameObject*& lock07 = lock[7];
    engine::GameObject*& lock08 = lock[8];
    engine::GameObject*& lock09 = lock[9];
    engine::GameObject*& lock10 = lock[10];

    /// Each time the screen is shown: shows or hides the nine locks from gstage01 .. gstage09.
    /// Only the locks change; the mode buttons are left as they are.
    void OnEnable() override;
};
