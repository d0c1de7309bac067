/*
 * Dresses a pooled burst when it is enabled and retires it once spent; both steps rely on Awake
 * having found the particle system.
 */
#include "screens/particle.h"

#include "platform/engine/GameObject.h"
#include "run/RunState.h"

void particle::Awake() {
    particleSys = GetComponent<engine::ParticleSystem>();
}

void particle::OnEnable() {
    if (particleSys && gameObject().CompareTag("fx")) particleSys->sprite = RunState::tesselL;
}

void particle::Update() {
    if (particleSys && !particleSys->IsAlive()) gameObject().SetActive(false);
}
