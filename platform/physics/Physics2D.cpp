/*
 * Forwards a ray query to the active scene's PhysicsWorld, looking up both on each call, so no
 * pointer is kept across scene changes.
 */
#include "platform/physics/Physics2D.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                const GameObject* ignore) {
    Scene* scene = SceneManager::ActiveScene();
    PhysicsWorld* world = scene ? scene->FindSystem<PhysicsWorld>() : nullptr;
    return world ? world->RayCast(origin, direction, distance, ignore) : RaycastHit2D{};
}

}  // namespace engine
