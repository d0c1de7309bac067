/*
 * Checks that a renderer's current picture reaches disk as a PNG, and that failures come back as
 * false plus a message. The success cases draw or allocate a small picture, write it to the system
 * temp directory, inspect the result and delete it. The failure cases pass a bad path, a null
 * renderer or an unloadable library name. The last test covers the offscreen target that supplies
 * the renderers.
 */
#include "platform/render/SavePng.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/OffscreenTarget.h"
#include "platform/render/PngWriter.h"

using namespace engine;

namespace {

std::filesystem::path TempPng(const char* name) {
    return std::filesystem::temp_directory_path() / name;
}

// Joins four bytes, highest first, as PNG stores integers: 0, 0, 0, 200 gives 200. Widening before
// the shift keeps a high byte out of int's sign bit. `at` must not exceed 29.
std::uint32_t BigEndian(const std::array<unsigned char, 33>& b, int at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

}  // namespace

TEST(SavePng, WritesA24BitRgbPictureAtTheOutputsSize) {
    // Width and height differ so that swapping them would fail the header checks.
    OffscreenTarget target(200, 120);
    ASSERT_TRUE(target.ok()) << target.error();
    SDL_SetRenderDrawColor(target.renderer(), 10, 200, 30, 255);
    SDL_RenderClear(target.renderer());
    const auto path = TempPng("plinkrow-savepng.png");
    std::string error;
    ASSERT_TRUE(SavePng(target.renderer(), path.string(), &error)) << error;

    // Signature, then the IHDR chunk: width, height, bit depth 8, colour type 2 (RGB, no alpha).
    std::array<unsigned char, 33> head{};
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    // A file shorter than 33 bytes sets the stream's fail bit and stops here.
    ASSERT_TRUE(in);
    EXPECT_EQ(head[1], 'P');
    // Width starts at 16, after the 8-byte signature, 4-byte chunk length and 4-byte chunk type.
    EXPECT_EQ(BigEndian(head, 16), 200u);
    EXPECT_EQ(BigEndian(head, 20), 120u);
    EXPECT_EQ(head[24], 8);
    EXPECT_EQ(head[25], 2);
    std::filesystem::remove(path);
}

TEST(SavePng, FailsWithAReasonInsteadOfCrashing) {
    OffscreenTarget target(16, 16);
    ASSERT_TRUE(target.ok());
    std::string error;
    const std::string missingDir = (TempPng("plinkrow-no-such-dir") / "x" / "shot.png").string();
    EXPECT_FALSE(SavePng(target.renderer(), missingDir, &error));
    EXPECT_NE(error.find(missingDir), std::string::npos) << error;

    // Emptied so the previous failure's text cannot satisfy the next check.
    error.clear();
    EXPECT_FALSE(SavePng(nullptr, TempPng("plinkrow-null.png").string(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(SavePng(target.renderer(), "", nullptr));
}

// The image library is loaded by name when a picture is first written; without it, writing
// says which library is missing, leaves no file and crashes nothing.
TEST(SavePng, AMissingImageLibraryIsAClearErrorAndLeavesNoFile) {
    const PngWriter missing("libSDL2_image-none.so.0");
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(rgb, nullptr);
    const auto path = TempPng("plinkrow-no-library.png");
    std::string error;
    EXPECT_FALSE(missing.Write(rgb, path.string(), &error));
    EXPECT_NE(error.find("libSDL2_image-none.so.0"), std::string::npos) << error;
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(missing.Write(rgb, path.string(), nullptr));

    const PngWriter present;
    // Same surface and path as the failed write, so only the library name differs.
    ASSERT_TRUE(present.Write(rgb, path.string(), &error)) << error;
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::filesystem::remove(path);
    SDL_FreeSurface(rgb);
}

TEST(OffscreenTarget, DefaultsToTheCanvasSizeAndRefusesNonsense) {
    OffscreenTarget target;
    ASSERT_TRUE(target.ok()) << target.error();
    EXPECT_EQ(target.width(), 720);
    EXPECT_EQ(target.height(), 1280);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target.renderer(), &w, &h);
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);

    // A zero width must be refused, with the requested size quoted as width x height.
    OffscreenTarget bad(0, 100);
    EXPECT_FALSE(bad.ok());
    EXPECT_NE(bad.error().find("0x100"), std::string::npos) << bad.error();
}
