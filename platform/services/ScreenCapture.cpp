/*
 * Checks that a picture's size matches its pixels, wraps them in an SDL surface without copying,
 * and passes that to the shared PNG writer.
 */
#include "platform/services/ScreenCapture.h"

#include <SDL.h>

#include "platform/render/PngWriter.h"

namespace services {

bool ScreenCapture::WritePng(const ScreenImage& image, const std::string& path,
                             std::string& error) {
    // The cast comes first so that the whole product is computed in size_t; 1280 x 720 gives
    // 2,764,800 bytes.
    const auto expected = static_cast<std::size_t>(image.width) * image.height * 3;
    if (image.width <= 0 || image.height <= 0 || image.rgb.size() != expected) {
        error = "the picture is empty or its size does not match its pixels";
        return false;
    }
    // The surface borrows the pixels; IMG_SavePNG only reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgb.data()), image.width, image.height, 24, image.width * 3,
        SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        error = std::string("cannot wrap the picture: ") + SDL_GetError();
        return false;
    }
    const bool written = engine::PngWriter::Shared().Write(surface, path, &error);
    // Frees the surface alone; the pixels still belong to `image`.
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace services
