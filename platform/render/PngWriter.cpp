/*
 * Reaches SDL2_image through function pointers bound at run time. Calls through them happen only
 * when the library loaded; otherwise Write returns the loader's error.
 */
#include "platform/render/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "platform/engine/SharedLibrary.h"

namespace engine {

// decltype takes the signatures from the SDL2_image header without linking to the functions.
struct PngWriter::Api {
    decltype(&::IMG_Init) IMG_Init = nullptr;
    decltype(&::IMG_Quit) IMG_Quit = nullptr;
    decltype(&::IMG_SavePNG) IMG_SavePNG = nullptr;

    explicit Api(SharedLibrary& library) {
        library.Bind(IMG_Init, "IMG_Init");
        library.Bind(IMG_Quit, "IMG_Quit");
        library.Bind(IMG_SavePNG, "IMG_SavePNG");
    }
};

// m_library is declared before m_api, so it exists when Api binds from it and is destroyed after
// it.
PngWriter::PngWriter(const std::string& library)
    : m_library(std::make_unique<SharedLibrary>(library)),
      m_api(std::make_unique<Api>(*m_library)) {
    if (m_library->ok()) m_api->IMG_Init(IMG_INIT_PNG);
}

PngWriter::~PngWriter() {
    if (m_library->ok()) m_api->IMG_Quit();
}

PngWriter& PngWriter::Shared() {
    static PngWriter writer;
    return writer;
}

bool PngWriter::Write(SDL_Surface* surface, const std::string& path, std::string* error) const {
    const auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (!m_library->ok()) return fail("cannot write " + path + ": " + m_library->error());
    if (m_api->IMG_SavePNG(surface, path.c_str()) != 0) {
        // IMG_GetError is a macro for SDL_GetError, so it needs no bound pointer. The message is
        // built before the partial file is removed.
        std::string why = "cannot write " + path + ": " + IMG_GetError();
        std::remove(path.c_str());
        return fail(std::move(why));
    }
    return true;
}

}  // namespace engine
