#pragma once
// A background shape of the current mode that rises slowly behind the play and spins. The run
// hands ten of them out of the pool when a run's count-down ends; each places itself 8 units
// below the camera, rises past 8 units above it, and starts again below with new random values
// until the run switches it off. Rise and spin follow the game clock.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

class bgMoveImage : public engine::Component {
  public:
    /// Distance below the camera where a shape starts and above it where it starts again.
    static constexpr float kSpan = 8.0f;
    /// Depth behind the play.
    static constexpr float kDepth = 5.0f;

    /// The child picture that shows the shape and spins; set by the template.
    engine::GameObject* im = nullptr;
    int spinDir = 1;
    float size = 1.0f;
    /// Units a second.
    float riseSpeed = 1.0f;
    /// Degrees a second.
    float spinSpeed = 10.0f;

    /// At every activation (first, by the pool, and at each recycling): random place and
    /// values, the current mode's large shape, and the rise and spin routines.
    void OnEnable() override;

    /// The names the rise and spin routines run under.
    static constexpr std::string_view kRiseRoutine = "RiseRoutine";
    static constexpr std::string_view kSpinRoutine = "SpinRoutine";

  private:
    float CameraY() const;
    engine::Routine RiseRoutine();
    engine::Routine SpinRoutine();
};
