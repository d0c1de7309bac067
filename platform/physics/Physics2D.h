#pragma once
// Queries on the active scene's physics, as game code writes them.

#include "platform/engine/Math.h"
#include "platform/physics/RaycastHit2D.h"

namespace engine {

class GameObject;

/// Static entry points only.
class Physics2D {
  public:
    /// PhysicsWorld::RayCast in the active scene; no hit when there is no scene or no world.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance,
                                const GameObject* ignore = nullptr);
};

}  // namespace engine
