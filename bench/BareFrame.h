#pragma once
// The bare SDL2 frame every drawn figure is compared with: a 720 × 1280 software renderer on a
// surface (the same kind of target the game draws on), cleared to one colour and presented.

#include <SDL.h>

namespace bench {

class BareFrame {
  public:
    BareFrame();
    ~BareFrame();
    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;

    bool ok() const { return m_renderer != nullptr; }
    /// Clear and present, nothing else.
    void Draw();

  private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

/// CPU seconds this thread has used.
double ThreadCpuSec();

}  // namespace bench
