#pragma once
// The opening scene: the maker's logo for 7 seconds (a touch skips it), on the first launch a
// notice that waits for a touch, then the scene "game".

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class quorvale : public engine::Component {
  public:
    /// Seconds the logo shows unless touched.
    static constexpr float kLogoSec = 7.0f;

    /// 1 the logo, 2 the notice, 3 (or more) leave.
    int step = 0;
    /// Game-clock seconds spent in step 1.
    float timer = 0;
    /// The plain "warning" flag read before the first frame; 0 until the notice was passed once.
    int warningSeen = 0;

    // Scene references: the logo, the first-launch notice, and what hides with the logo.
    engine::GameObject* logo = nullptr;
    engine::GameObject* tex = nullptr;
    engine::GameObject* scbutton = nullptr;

    /// Before the first frame: step 1, timer 0, the flag read.
    void Start() override;
    /// Every frame: advances by step; step 3 or above stores "warning" = 1 and loads "game".
    void Update() override;

    /// Bound to the full-screen touch control: one step on.
    void Touch();

  private:
    bool m_leaving = false;  // "game" asked for; the scene ends at this frame's end
};
