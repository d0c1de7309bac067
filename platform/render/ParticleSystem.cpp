/*
 * Keeps the live particles in one flat array. Play empties it, restarts the emission clock and
 * emits the burst; Update then hands the frame's time to Simulate, which ages and moves particles
 * before emitting new ones, so a newborn first moves in the next step. Size and colour are worked
 * out from age when asked for, leaving the birth values untouched.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace engine {

void ParticleSystem::Reserve() {
    // The sign is tested before the cast, which would turn a negative maxParticles into a huge
    // size.
    if (maxParticles > 0 && m_particles.capacity() < static_cast<std::size_t>(maxParticles))
        m_particles.reserve(static_cast<std::size_t>(maxParticles));
}

void ParticleSystem::OnBuilt() {
    Reserve();
}

void ParticleSystem::Play() {
    m_particles.clear();
    Reserve();
    m_emitting = true;
    m_elapsedSec = 0;
    m_rateCarry = 0;
    Emit(burstCount);
}

void ParticleSystem::Clear() {
    m_particles.clear();
    m_emitting = false;
}

bool ParticleSystem::IsAlive() const {
    if (!m_particles.empty()) return true;
    if (!m_emitting) return false;
    return loop || (emissionRate > 0.0f && m_elapsedSec < durationSec);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform().position();
    constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < maxParticles; ++i) {
        Particle p;
        const float angle =
            (directionDeg + Random::Float(-spreadDeg / 2, spreadDeg / 2)) * kDegToRad;
        const Vector2 dir{std::cos(angle), std::sin(angle)};
        // The square root spreads the starts evenly over the area: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the disc.
        const float r = emitRadius > 0.0f ? emitRadius * std::sqrt(Random::Float(0, 1)) : 0.0f;
        p.position = Vector2{origin.x, origin.y} + dir * r;
        p.velocity = dir * (startSpeed * Random::Float(0.5f, 1.0f));
        // The floor keeps the lifetime above zero, because CurrentSize and CurrentColor divide by
        // it.
        p.lifetimeSec = std::max(startLifetimeSec * Random::Float(0.8f, 1.0f), 1e-4f);
        p.size = startSize;
        p.color = startColor;
        m_particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float deltaSec) {
    if (deltaSec <= 0.0f) return;
    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.ageSec += deltaSec;
        if (p.ageSec >= p.lifetimeSec) {
            // The last particle takes this slot and i stays put, so it is still aged in this step.
            p = m_particles.back();  // order among particles does not matter
            m_particles.pop_back();
            continue;
        }
        p.velocity.y -= gravity * deltaSec;
        p.position = p.position + p.velocity * deltaSec;
        ++i;
    }
    if (!m_emitting) return;
    m_elapsedSec += deltaSec;
    // Looks at the time before this step, so the step that crosses durationSec still emits.
    if (emissionRate > 0.0f && (loop || m_elapsedSec - deltaSec < durationSec)) {
        // Whole particles are emitted and the fraction is kept: 30 per second over 0.05 s gives
        // 1.5, so one now and two in the next such step.
        m_rateCarry += emissionRate * deltaSec;
        const int n = static_cast<int>(m_rateCarry);
        m_rateCarry -= static_cast<float>(n);
        Emit(n);
    }
    if (m_elapsedSec >= durationSec) {
        if (loop && durationSec > 0.0f) {
            // Keeps the overshoot; a step spanning several durations still gives one burst.
            m_elapsedSec = std::fmod(m_elapsedSec, durationSec);
            Emit(burstCount);
        } else if (!loop) {
            m_emitting = false;
        }
    }
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    const float t = std::clamp(p.ageSec / p.lifetimeSec, 0.0f, 1.0f);
    // With endSizeFactor 0.2, a particle at half its life has 0.6 of its size.
    return p.size * (1.0f + (endSizeFactor - 1.0f) * t);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    Color c = p.color;
    if (fadeOut) c.a *= 1.0f - std::clamp(p.ageSec / p.lifetimeSec, 0.0f, 1.0f);
    return c;
}

}  // namespace engine
