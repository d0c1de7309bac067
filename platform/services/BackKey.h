#pragma once

namespace services {

/// The back key (Escape on a desktop, the back button on a phone), seen by game code as "went down
/// in this frame". Each press is seen in exactly one frame, however presses and frames interleave.
/// Main thread only.
class BackKey {
  public:
    /// Window or scenario runner: the key went down. Key repeats while it is held must not call
    /// this.
    void Press() { m_pending = true; }

    /// Engine, once at the start of every frame: presses since the last call become this frame's.
    /// A press made later in the frame is seen in the next one.
    void BeginFrame();

    /// Game code: whether the key went down for this frame (several presses count as one).
    bool WasPressedThisFrame() const { return m_thisFrame; }

  private:
    bool m_pending = false;
    bool m_thisFrame = false;
};

}  // namespace services
