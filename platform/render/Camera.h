#pragma once
// An orthographic view of the world. The world point at the camera's position is the centre of
// the output; `orthographicSize` is half the visible height in world units, and the visible
// width follows the output's shape. The camera's rotation and z are not used.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Camera : public Component {
  public:
    /// Half the visible height in world units: 10 shows 20 units, ten of the game's lines.
    float orthographicSize = 10.0f;
    /// What the output is cleared to before the world is drawn (deep night blue).
    Color backgroundColor = Color::Bytes(0x16, 0x1A, 0x33);

    /// Output pixels per world unit for an output of that size (pixels).
    float PixelsPerUnit(Vector2 outputSize) const;
    /// Output pixel (origin top-left, +y down) of a world point; z is ignored.
    Vector2 WorldToScreen(Vector3 world, Vector2 outputSize) const;
    /// World point (z 0) under an output pixel.
    Vector3 ScreenToWorld(Vector2 screen, Vector2 outputSize) const;
};

}  // namespace engine
