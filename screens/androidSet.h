#pragma once
// The back key: opens the exit panel, whose control quits the app.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class androidSet : public engine::Component {
  public:
    /// Scene reference: the exit panel.
    engine::GameObject* AppOver = nullptr;

    /// Every frame: the back key went down in this frame → the exit panel shows. Holding the
    /// key, or pressing it with the panel open, changes nothing; the key never closes it.
    void Update() override;

    /// Bound to the exit panel's quit control.
    void AppExit();
};
