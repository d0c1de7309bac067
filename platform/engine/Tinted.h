#pragma once
// The colour of whatever a component draws (a sprite, an image, a text), alpha included. The
// drawing components carry it beside Component, so engine code such as the animation player can
// tint any of them without knowing which kind it is.

#include "platform/engine/Math.h"

namespace engine {

class Tinted {
  public:
    /// Multiplies what is drawn; the procedural sprites are white, so this is their colour.
    Color color = Color::White();

  protected:
    ~Tinted() = default;
};

}  // namespace engine
