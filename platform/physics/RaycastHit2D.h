#pragma once
// What a 2D ray cast found: the first collider on the ray, or nothing (false).

#include "platform/engine/Math.h"

namespace engine {

class Collider2D;
class GameObject;

struct RaycastHit2D {
    Collider2D* collider = nullptr;    // nullptr: the ray met nothing
    GameObject* gameObject = nullptr;  // the collider's own object
    Vector2 point{};                   // where the ray enters the collider
    Vector2 normal{};                  // the collider's surface normal there
    float distance = 0.0f;             // from the ray's origin, in world units

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
