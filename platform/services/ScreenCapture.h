#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace services {

/// One captured frame: 24-bit RGB, three bytes a pixel, rows top to bottom with no padding.
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb{};
};

/// Reads what the screen shows. Game code asks for it at the end of a frame, once the frame has
/// been drawn completely (an EndOfFrame wait), never in the middle of an Update. Main thread only.
class ScreenCapture {
  public:
    virtual ~ScreenCapture() = default;

    /// The whole drawn screen at its full resolution, into `out`. False, with `error` saying why
    /// and `out` left empty, when there is nothing to read.
    virtual bool Capture(ScreenImage& out, std::string& error) = 0;

    /// Writes `image` to `path` as a PNG of 8-bit RGB (no alpha), replacing any file there.
    /// False, with `error` saying why, when it cannot; no partial file is left behind.
    static bool WritePng(const ScreenImage& image, const std::string& path, std::string& error);
};

}  // namespace services
