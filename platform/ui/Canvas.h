#pragma once
// The root of a UI tree: 720 × 1280 reference units, origin at its centre, +y up. Its children
// are placed in those units; the window letterboxes the canvas onto the screen over the world.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Canvas : public Component {
  public:
    static constexpr Vector2 kReferenceSize{720.0f, 1280.0f};

    /// Canvases draw in ascending order; higher ones are hit first.
    int sortingOrder = 0;
};

}  // namespace engine
