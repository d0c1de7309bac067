#pragma once
// Moves the game camera: it eases up to the height of the player's box, keeping x at 0 and z
// at -10. The run set-up drops the camera to (0, -10, -10), so every run opens with the camera
// rising to the box.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class cameraMove : public engine::Component {
  public:
    /// The player's box object; set by the scene.
    engine::GameObject* box = nullptr;
    /// Follow rate a second; the scene may set another.
    float camSpeed = 0.3f;
    /// The smoothed position.
    engine::Vector3 followPos{};

    /// Every frame: eases toward the box by the game clock's frame time.
    void Update() override;
};
