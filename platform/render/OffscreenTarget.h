#pragma once
// A frame buffer in memory with a software SDL renderer on it: headless frames, screenshots and
// tests draw here with no window and no display.

#include <SDL.h>

#include <string>

namespace engine {

class OffscreenTarget {
  public:
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;

    /// Makes the surface and its renderer; on failure ok() is false and error() says why.
    explicit OffscreenTarget(int width = kDefaultWidth, int height = kDefaultHeight);
    /// Destroys the renderer, and with it every texture made on it: a Renderer drawing here
    /// must be gone first.
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    /// The target can be drawn on; otherwise error() says why not.
    bool ok() const { return m_renderer != nullptr; }
    const std::string& error() const { return m_error; }
    SDL_Renderer* renderer() const { return m_renderer; }
    /// The pixels drawn so far (32-bit XRGB).
    SDL_Surface* surface() const { return m_surface; }
    /// The surface's size in pixels (0 when it could not be made).
    int width() const { return m_surface ? m_surface->w : 0; }
    int height() const { return m_surface ? m_surface->h : 0; }

  private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::string m_error;
};

}  // namespace engine
