#pragma once
// One button of the stage list: open (its number shown, purple, pressable) up to the current
// stage of the chosen mode, locked (a lock icon, black, not pressable) beyond it.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class stagebutton : public engine::Component {
  public:
    /// The colour of an open stage's button.
    static constexpr engine::Color kOpenColor = engine::Color::Bytes(178, 0, 255, 255);

    // Set by the scene.
    engine::GameObject* lockOj = nullptr;
    engine::GameObject* numberOj = nullptr;
    int stnumber = 0;

    /// 1 locked, 2 open; set each time the button is shown.
    int lockState = 0;

    /// Each time the button is shown: compares its stage with the current stage, recolours the
    /// image on its child 2 and applies the lock state.
    void OnEnable() override;

  private:
    void SetLock();
};
