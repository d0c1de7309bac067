#pragma once

#include "platform/services/ScreenCapture.h"

struct SDL_Renderer;

namespace services {

/// Reads the frame a window's SDL renderer has drawn. Asked at the end of a frame (after the
/// draw, before the window presents it) it holds exactly what the player is about to see.
class SdlRendererCapture final : public ScreenCapture {
  public:
    /// Does not take `renderer`; it must outlive this object.
    explicit SdlRendererCapture(SDL_Renderer* renderer) : m_renderer(renderer) {}

    bool Capture(ScreenImage& out, std::string& error) override;

  private:
    SDL_Renderer* m_renderer;
};

}  // namespace services
