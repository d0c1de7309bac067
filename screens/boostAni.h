#pragma once
// The events of the boost animation: reveal the caption, play the double-bonus sound, end.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class boostAni : public engine::Component {
  public:
    /// The caption the animation reveals; set by the scene.
    engine::GameObject* textboost = nullptr;

    /// Animation event: shows the caption.
    void OnTextBoost();
    /// Animation event: plays the double-bonus sound.
    void OnSound();
    /// Animation event: switches its own object off.
    void Off();
};
