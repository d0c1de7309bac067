#include "platform/render/SavePng.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/OffscreenTarget.h"

using namespace engine;

namespace {

std::filesystem::path TempPng(const char* name) {
    return std::filesystem::temp_directory_path() / name;
}

std::uint32_t BigEndian(const std::array<unsigned char, 33>& b, int at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

}  // namespace

TEST(SavePng, WritesA24BitRgbPictureAtTheOutputsSize) {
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
    ASSERT_TRUE(in);
    EXPECT_EQ(head[1], 'P');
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

    error.clear();
    EXPECT_FALSE(SavePng(nullptr, TempPng("plinkrow-null.png").string(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(SavePng(target.renderer(), "", nullptr));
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

    OffscreenTarget bad(0, 100);
    EXPECT_FALSE(bad.ok());
    EXPECT_NE(bad.error().find("0x100"), std::string::npos) << bad.error();
}
