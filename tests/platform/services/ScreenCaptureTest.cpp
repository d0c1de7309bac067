/*
 * Checks the two halves of taking a screenshot: rendering the active scene into a packed RGB
 * buffer, and writing such a buffer to a PNG. The written file is read back with SDL_image, so the
 * test judges the real file and not the writer's own view of it. Failures must return false, and
 * bad pixel data must leave no file behind.
 */
#include "platform/services/ScreenCapture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/Scene.h"
#include "platform/services/OffscreenSceneCapture.h"
#include "platform/ui/UiBuilder.h"

namespace services {
namespace {

std::filesystem::path TempPng(const char* name) {
    return std::filesystem::temp_directory_path() / name;
}

TEST(ScreenCapture, WritesA24BitPngOfTheImagesSize) {
    // Three bytes per pixel with no row padding: 3 * 2 * 3 = 18 bytes.
    ScreenImage image{3, 2, std::vector<std::uint8_t>(3 * 2 * 3, 0)};
    image.rgb[0] = 255;  // the top-left pixel red
    const auto path = TempPng("plinkrow-capture-test.png");
    std::string error;
    ASSERT_TRUE(ScreenCapture::WritePng(image, path.string(), error)) << error;
    SDL_Surface* s = IMG_Load(path.string().c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 3);
    EXPECT_EQ(s->h, 2);
    EXPECT_EQ(s->format->BitsPerPixel, 24);
    EXPECT_EQ(s->format->Amask, 0u);
    Uint8 r = 0, g = 0, b = 0;
    // A pixel is three bytes but the read takes four, so the mask drops the byte that belongs to
    // the next pixel.
    SDL_GetRGB(*static_cast<Uint32*>(s->pixels) & 0xFFFFFF, s->format, &r, &g, &b);
    EXPECT_EQ(r, 255);
    SDL_FreeSurface(s);
    std::filesystem::remove(path);
}

TEST(ScreenCapture, RefusesPixelsThatDoNotMatchTheSizeAndLeavesNoFile) {
    const auto path = TempPng("plinkrow-capture-bad.png");
    std::string error;
    // A 4 x 4 image needs 48 bytes and gets 10.
    EXPECT_FALSE(
        ScreenCapture::WritePng({4, 4, std::vector<std::uint8_t>(10)}, path.string(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
    // Here the 12 bytes do match 2 x 2 x 3, so the failure can come only from the missing
    // directory.
    EXPECT_FALSE(ScreenCapture::WritePng({2, 2, std::vector<std::uint8_t>(12)},
                                         "/no/such/dir/x.png", error));
}

TEST(OffscreenSceneCapture, DrawsTheActiveSceneAtItsSizeOrSaysThereIsNone) {
    engine::Scene scene("capture");
    engine::ui::Panel(engine::ui::CanvasRoot(scene, "Canvas"), "red", {0, 0}, {720, 1280},
                      engine::Color::Bytes(255, 0, 0));
    engine::Scene* active = nullptr;
    OffscreenSceneCapture capture([&] { return active; }, 90, 160);
    ScreenImage image;
    std::string error;
    EXPECT_FALSE(capture.Capture(image, error));
    EXPECT_EQ(image.rgb.size(), 0u);
    active = &scene;
    ASSERT_TRUE(capture.Capture(image, error)) << error;
    EXPECT_EQ(image.width, 90);
    EXPECT_EQ(image.height, 160);
    ASSERT_EQ(image.rgb.size(), 90u * 160u * 3u);
    // Row 80, column 45 of a 90-wide image: (7200 + 45) * 3 = byte 21735, the red byte of the
    // centre pixel.
    const std::size_t centre = (80u * 90u + 45u) * 3u;
    EXPECT_EQ(image.rgb[centre], 255);
    EXPECT_EQ(image.rgb[centre + 1], 0);
}

}  // namespace
}  // namespace services
