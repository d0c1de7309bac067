#pragma once
// A sprite in the world, drawn at its object's world position, rotation about z and scale.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tinted.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component, public Tinted {
  public:
    Sprite sprite;
    /// Size in world units at scale 1, centred on the object's position.
    Vector2 size{1.0f, 1.0f};
    /// Higher draws later (on top); ties go in hierarchy order.
    int sortingOrder = 0;
};

}  // namespace engine
