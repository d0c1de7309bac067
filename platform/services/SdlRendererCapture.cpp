/*
 * Copies a renderer's current output into a tightly packed RGB picture, reporting SDL's message on
 * failure.
 */
#include "platform/services/SdlRendererCapture.h"

#include <SDL.h>

namespace services {

bool SdlRendererCapture::Capture(ScreenImage& out, std::string& error) {
    out = {};
    if (!m_renderer) {
        error = "no renderer to read from";
        return false;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("cannot read the screen's size: ") + SDL_GetError();
        return false;
    }
    // The row pitch passed below is w * 3, matching this buffer exactly: 2 x 2 pixels take 12
    // bytes.
    ScreenImage image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3)};
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGB24, image.rgb.data(), w * 3) !=
        0) {
        error = std::string("cannot read the screen: ") + SDL_GetError();
        return false;
    }
    // Moved only after a successful read, so a failed one leaves `out` empty.
    out = std::move(image);
    return true;
}

}  // namespace services
