#pragma once
// A burst effect that wears the current mode's shape (when its object is tagged "fx") and
// switches its object off, back to the pool, once it is spent.

#include "platform/engine/Component.h"
#include "platform/render/ParticleSystem.h"

class particle : public engine::Component {
  public:
    /// Its own effect, taken when the object wakes.
    engine::ParticleSystem* particleSys = nullptr;

    void Awake() override;
    /// Each time it is shown: an effect tagged "fx" takes the large shape of the current mode;
    /// any other keeps its own.
    void OnEnable() override;
    /// Switches its object off once no particle is left and none is to come.
    void Update() override;
};
