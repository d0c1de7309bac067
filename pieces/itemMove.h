#pragma once
// A follower that chases the height of the player's box, keeping x and z at 0 (it carries the
// switch-off collider of the base lines below the play).

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class itemMove : public engine::Component {
  public:
    /// The player's box object; set by the scene.
    engine::GameObject* box = nullptr;
    /// Follow rate a second; set by the scene.
    float itemSpeed = 0.0f;
    /// The smoothed position.
    engine::Vector3 followPos{};

    /// Every frame: eases toward the box by the game clock's frame time.
    void Update() override;
};
