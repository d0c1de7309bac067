/*
 * Converts between world units and output pixels around the camera's position, with one scale for
 * both axes and y flipped. An output 1280 pixels high with orthographicSize 10 gives 1280 / 20 =
 * 64 pixels per unit.
 */
#include "platform/render/Camera.h"

#include "platform/engine/Transform.h"

namespace engine {

float Camera::PixelsPerUnit(Vector2 outputSize) const {
    return orthographicSize > 0.0f ? outputSize.y / (2.0f * orthographicSize) : 0.0f;
}

Vector2 Camera::WorldToScreen(Vector3 world, Vector2 outputSize) const {
    const Vector3 centre = transform().position();
    const float ppu = PixelsPerUnit(outputSize);
    return {outputSize.x / 2 + (world.x - centre.x) * ppu,
            outputSize.y / 2 - (world.y - centre.y) * ppu};
}

Vector3 Camera::ScreenToWorld(Vector2 screen, Vector2 outputSize) const {
    const Vector3 centre = transform().position();
    const float ppu = PixelsPerUnit(outputSize);
    // A zero scale has no inverse, so every pixel maps to the camera's centre.
    if (ppu == 0.0f) return {centre.x, centre.y, 0};
    return {centre.x + (screen.x - outputSize.x / 2) / ppu,
            centre.y - (screen.y - outputSize.y / 2) / ppu, 0};
}

}  // namespace engine
