#pragma once
// PNG files through SDL2_image's IMG_SavePNG. The library (and the codec libraries Debian builds
// it with) is loaded by its soname the first time a picture is written, so a game that never
// writes one never loads it.

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

class SharedLibrary;

class PngWriter {
  public:
    /// The image library's soname (Debian's libsdl2-image-2.0-0).
    static constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";

    /// Loads `library` now; a failure is reported by every Write, never thrown.
    explicit PngWriter(const std::string& library = kLibrary);
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    /// The process's writer of kLibrary, made on first use and kept until exit. Main thread only.
    static PngWriter& Shared();

    /// Writes the surface to `path` as a PNG in the surface's own layout (an RGB24 surface gives
    /// 24-bit RGB). On failure returns false, puts the reason in *error when given (naming the
    /// file, or the library when it could not be loaded) and leaves no partial file behind.
    bool Write(SDL_Surface* surface, const std::string& path, std::string* error) const;

  private:
    struct Api;
    std::unique_ptr<SharedLibrary> m_library;
    std::unique_ptr<Api> m_api;
};

}  // namespace engine
