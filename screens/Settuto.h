#pragma once
// Recolours three images of the item tutorial at once, on the scene's request.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class Settuto : public engine::Component {
  public:
    /// Objects that each carry an image; set by the scene.
    engine::GameObject* tuto1 = nullptr;
    engine::GameObject* tuto2 = nullptr;
    engine::GameObject* tuto3 = nullptr;

    /// Bound by the scene: gives the image on each of the three objects that colour. Objects
    /// without an image are skipped.
    void SetColor(engine::Color color);
};
