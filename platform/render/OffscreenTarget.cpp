/*
 * Allocates a pixel surface and puts a software renderer on it. Each step that fails leaves its
 * reason in m_error and m_renderer null, which is what ok() tests.
 */
#include "platform/render/OffscreenTarget.h"

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        m_error = "offscreen target needs a positive size, not " + std::to_string(width) + "x" +
                  std::to_string(height);
        return;
    }
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!m_surface) {
        m_error = std::string("cannot make a ") + std::to_string(width) + "x" +
                  std::to_string(height) + " surface: " + SDL_GetError();
        return;
    }
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (!m_renderer) m_error = std::string("cannot make a software renderer: ") + SDL_GetError();
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface's pixels, so it goes first.
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

}  // namespace engine
