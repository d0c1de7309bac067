#pragma once
// The player box controller: which of the four faces the box wears.

#include "platform/engine/Component.h"

class boxMove : public engine::Component {
  public:
    /// The four faces (kinds 1..4), children of the box; set by the scene.
    engine::GameObject* box2 = nullptr;
    engine::GameObject* box4 = nullptr;
    engine::GameObject* box9 = nullptr;
    engine::GameObject* box16 = nullptr;

    /// Shows the face of that kind (1: two slots .. 4: sixteen) and hides the others; any other
    /// kind changes nothing.
    void BoxSetActive(int kind);
};
