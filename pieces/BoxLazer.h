#pragma once
// A sound cue for the box's laser animation event.

#include "platform/engine/Component.h"

class BoxLazer : public engine::Component {
  public:
    /// Called by the scene's animation event, never by code: the panel sound.
    void PlayLazerSound();
};
