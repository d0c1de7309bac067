/*
 * Copies the renderer's current output into a temporary 24-bit surface and hands that to the
 * shared PNG writer, with every failure before the write going through one lambda that fills the
 * optional error and returns false.
 */
#include "platform/render/SavePng.h"

#include <SDL.h>

#include "platform/render/PngWriter.h"

namespace engine {

bool SavePng(SDL_Renderer* renderer, const std::string& path, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (!renderer) return fail("no renderer to read from");
    if (path.empty()) return fail("no file name for the picture");
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return fail(std::string("cannot read the output size: ") + SDL_GetError());
    // The surface's format is the one asked of the read-back below, and its own pitch is passed
    // along because rows may be padded beyond w * 3 bytes.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!rgb) return fail(std::string("cannot make the picture: ") + SDL_GetError());
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch) !=
        0) {
        SDL_FreeSurface(rgb);
        return fail(std::string("cannot read the frame: ") + SDL_GetError());
    }
    const bool written = PngWriter::Shared().Write(rgb, path, error);
    SDL_FreeSurface(rgb);
    return written;
}

}  // namespace engine
