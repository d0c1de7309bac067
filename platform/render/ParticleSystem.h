#pragma once
// A burst effect in the world: when its object is switched on, it emits a burst of particles at
// the object's position, which fly out, shrink and fade over their lifetime, driven by the game
// clock (so timeScale 0 freezes them). Particles live in world space: moving the object after the
// burst does not drag them along. Spread comes from the shared Random source, so a seeded run
// bursts the same way every time. Storage grows only when maxParticles grows, so pooled effects
// allocate nothing when reused.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

class ParticleSystem : public Component {
  public:
    struct Particle {
        Vector2 position;
        Vector2 velocity;  // world units per second
        float ageSec = 0;
        float lifetimeSec = 1;
        float size = 1;  // world units at birth
        Color color;     // at birth
    };

    /// The largest number of particles alive at once; a burst larger than this is cut to it.
    int maxParticles = 30;
    /// Particles emitted at once by Play (and at each loop).
    int burstCount = 30;
    /// Particles per second while the effect runs (0: the burst only).
    float emissionRate = 0.0f;
    /// World units.
    float startSize = 0.3f;
    Color startColor = Color::White();
    Sprite sprite{SpriteShape::Circle};
    /// Seconds; each particle lives 80–100 % of it.
    float startLifetimeSec = 0.6f;
    /// World units per second; each particle gets 50–100 % of it.
    float startSpeed = 4.0f;
    /// Seconds the effect emits for; with loop it bursts again every duration.
    float durationSec = 0.6f;
    bool loop = false;
    /// Emission direction in degrees (0 = +x, 90 = up) and the full angle around it.
    float directionDeg = 90.0f;
    float spreadDeg = 360.0f;
    /// Particles start within this distance of the object's position.
    float emitRadius = 0.0f;
    /// Downward acceleration in world units per second².
    float gravity = 0.0f;
    /// Size at the end of life as a fraction of the start size.
    float endSizeFactor = 0.2f;
    /// Alpha falls to 0 over the lifetime.
    bool fadeOut = true;
    /// Higher draws later (on top), shared with SpriteRenderer's order.
    int sortingOrder = 0;
    /// Play when the object is switched on (as pooled effects are used).
    bool playOnEnable = true;

    /// Restarts: drops live particles and emits the burst at the object's world position.
    void Play();
    /// Stops emitting; live particles run out their lives.
    void Stop() { m_emitting = false; }
    /// Drops every particle and stops.
    void Clear();
    /// Particles remain or more will be emitted. The game switches a spent effect off on false.
    bool IsAlive() const;
    /// Advances every particle and the emission by `deltaSec` of game time (Update does this
    /// with Time::deltaTime; tests may call it directly).
    void Simulate(float deltaSec);

    /// Live particles, in no particular order (the renderer draws them all).
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }
    /// A particle's size and colour now, as drawn.
    float CurrentSize(const Particle& p) const;
    Color CurrentColor(const Particle& p) const;

    /// Makes room for maxParticles, so that a pooled effect's first burst allocates nothing.
    void OnBuilt() override;
    /// Plays when playOnEnable (a pooled effect bursts at each reuse).
    void OnEnable() override;
    /// A switched-off effect keeps no particles.
    void OnDisable() override { Clear(); }
    /// Simulates this frame's scaled time.
    void Update() override;

  private:
    void Reserve();
    void Emit(int count);

    std::vector<Particle> m_particles;
    bool m_emitting = false;
    float m_elapsedSec = 0;
    float m_rateCarry = 0;  // fractional particles owed by emissionRate
};

}  // namespace engine
