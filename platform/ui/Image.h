#pragma once
// A sprite drawn in its RectTransform's rectangle, tinted by its colour.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tinted.h"
#include "platform/render/Sprite.h"

namespace engine {

class Image : public Component, public Tinted {
  public:
    Sprite sprite;
    /// Whether presses landing on it stop at it (an opaque panel blocks buttons under it).
    bool raycastTarget = false;
};

}  // namespace engine
