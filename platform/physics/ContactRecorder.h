#pragma once
// The Box2D contact listener of a PhysicsWorld (internal to platform/physics).
//
// During a step it only writes down sensor contacts that begin or end; the world delivers them
// after the step, when creating and destroying things is allowed again. Outside a step (bodies
// and fixtures being destroyed) it records nothing: leaving the world is silent.
// It also makes one-way surfaces: a contact with one is switched off for the step while the
// other body rises relative to the surface, or while its lowest point is below the surface's
// top by more than kLandingTolerance (it is passing through).

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;

/// A sensor contact that began, ended or goes on, with each collider's generation at that
/// moment.
struct TriggerEvent {
    enum class Kind : std::uint8_t { Enter, Exit, Stay };
    Kind kind = Kind::Enter;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    std::uint32_t generationA = 0;
    std::uint32_t generationB = 0;
};

class ContactRecorder final : public b2ContactListener {
  public:
    /// How far a body's bottom may sink below a surface's top and still stand on it.
    static constexpr float kLandingTolerance = 0.05f;

    /// The collider a fixture was made for (every fixture of the world has one).
    static Collider2D& ColliderOf(b2Fixture& fixture);

    /// True only around b2World::Step.
    void SetRecording(bool recording) { m_recording = recording; }
    /// What was recorded, in order; the world takes them after each step.
    std::vector<TriggerEvent>& events() { return m_events; }

    /// Box2D's calls, inside b2World::Step (or a destroy): record only, change nothing.
    void BeginContact(b2Contact* contact) override { Record(*contact, true); }
    void EndContact(b2Contact* contact) override { Record(*contact, false); }
    /// Switches a one-way surface's contact off for this step when the other body passes.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  private:
    void Record(b2Contact& contact, bool begin);

    bool m_recording = false;
    std::vector<TriggerEvent> m_events;
};

}  // namespace engine
