#pragma once
// Paces a window's frames to a fixed rate when presenting does not wait for the display (the
// software renderer, drivers without vsync): each frame is given a slot of `periodSec`, and the
// loop sleeps out what its frame left of the slot instead of spinning. A frame that overruns
// its slot starts the next slot at once, with no catching up, so a stall never turns into a
// burst of frames.

namespace app {

class FramePacer {
  public:
    explicit FramePacer(double periodSec) : m_period(periodSec) {}

    /// Seconds to sleep, at `nowSec` after a frame was presented, until the next slot begins;
    /// advances to that slot. The first call starts the first slot.
    double WaitSec(double nowSec);

  private:
    double m_period;
    double m_next = -1.0;  // when the next slot begins; negative before the first frame
};

}  // namespace app
