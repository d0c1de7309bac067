#pragma once
// The flying reward diamond (a pooled object tagged "dia"). InstanceManager fills in its fields
// and switches it on; Sky() flies it from `start` to `target` on the canvas while it grows to
// twice its size, and on arrival it plays the diamond sound, banks `d` and switches itself off,
// which returns it to the pool.

#include <string>
#include <string_view>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

class ClearDiaAni : public engine::Component {
  public:
    /// The label: "+" and the amount.
    std::string te;
    /// Where the label is shown; set by the template.
    engine::Text* textOj = nullptr;
    /// Local positions on the canvas where the flight begins and ends.
    engine::Vector3 start{};
    engine::Vector3 target{};
    /// Diamonds banked on arrival.
    int d = 0;
    /// Seconds of game time the flight takes with the default curves.
    float moveTime = 1.0f;
    /// Progress of position and of scale over the flight's time fraction; values are not
    /// clamped, so a curve may overshoot.
    engine::AnimationCurve curve;
    engine::AnimationCurve curvesc;

    // Per flight.
    float t = 0.0f;
    engine::Vector3 startScale{};
    engine::Vector3 endScale{};

    /// Arrival: the position is above target.y minus this.
    static constexpr float kArrivalSlack = 0.1f;

    /// At every reuse: shows `te` in `textOj`.
    void OnEnable() override;
    /// Starts the flight with the current fields; its first step runs now, so a diamond that
    /// starts at or above its target arrives inside this call. The object must be active.
    void Sky();

    /// Whether a flight is under way (it has not arrived yet).
    bool InFlight() const;
    /// The arrival, now, wherever the diamond is: plays the diamond sound, banks `d`, ends the
    /// flight and switches the object off, back to the pool. Called by the flight when it
    /// reaches its target, and for every flight under way when the game quits.
    void Arrive();

    /// The name the flight runs under.
    static constexpr std::string_view kRoutineName = "ClearDiaRoutine";

  private:
    engine::Routine ClearDiaRoutine();
};
