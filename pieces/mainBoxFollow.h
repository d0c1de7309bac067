#pragma once
// A marker on the canvas that stays over a world object: after every frame it takes the
// object's screen point through the scene's camera and places itself there in its parent
// rectangle. The screen is the canvas's reference output (720 × 1280), where the world and the
// canvas meet one to one.

#include "platform/engine/Component.h"

namespace engine {
class Camera;
}

class mainBoxFollow : public engine::Component {
  public:
    /// The followed world object; set by the scene.
    engine::GameObject* target = nullptr;
    /// The camera the canvas is drawn through; unset for an overlay canvas (the only kind the
    /// game has), whose units map from the screen directly.
    engine::Camera* uiCamera = nullptr;
    /// The canvas rectangle the marker is placed in (the marker's parent).
    engine::GameObject* rectParent = nullptr;

    /// After every frame: the marker's local position follows the target.
    void LateUpdate() override;

  private:
    /// The camera the world is drawn through, looked up again only once it is switched off.
    const engine::Camera* m_camera = nullptr;
};
