#pragma once

#include "platform/services/AppControl.h"

namespace app {

/// The window's answer to the game asking to quit: a flag the frame loop reads after each
/// frame. Main thread only.
class QuitSignal final : public services::AppControl {
  public:
    /// Marks the run as ending; the frame loop stops after the current frame.
    void Quit() override { m_requested = true; }
    /// Whether Quit() was called.
    bool Requested() const { return m_requested; }

  private:
    bool m_requested = false;
};

}  // namespace app
