#pragma once

#include <functional>

#include "platform/services/ScreenCapture.h"

namespace engine {
class Scene;
}

namespace services {

/// A screen for runs without a window: draws the active scene into a frame buffer in memory of
/// the given size, as a window of that size would show it, and reads it back. Each capture
/// builds its own renderer, so it is slow (fonts and sprites are made anew) but needs nothing
/// from the caller between captures.
class OffscreenSceneCapture final : public ScreenCapture {
  public:
    /// `activeScene` gives the scene to draw (nullptr when none is loaded).
    OffscreenSceneCapture(std::function<engine::Scene*()> activeScene, int width, int height);

    bool Capture(ScreenImage& out, std::string& error) override;

  private:
    std::function<engine::Scene*()> m_activeScene;
    int m_width;
    int m_height;
};

}  // namespace services
