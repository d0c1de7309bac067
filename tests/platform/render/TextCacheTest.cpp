/*
 * Checks which calls to TextCache::Get make a new texture and which are served from the cache. Get
 * takes the text, the size, the wrap width (0 for none) and the alignment. renderCount tells how
 * many textures were made and size how many are held, so the tests can tell a hit from a new
 * render without looking at pixels.
 */
#include "platform/render/TextCache.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/OffscreenTarget.h"
#include "platform/render/RenderContext.h"

using namespace engine;

namespace {

// Member order matters: the cache is built from the target's renderer and the fonts, so it is
// declared last and destroyed first, while its renderer still exists. The 4 is the number of
// textures it may hold.
class TextCacheFixture : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(target.ok()) << target.error(); }
    RenderContext context;
    OffscreenTarget target{64, 64};
    FontLibrary fonts;
    TextCache cache{target.renderer(), fonts, 4};
};

}  // namespace

TEST_F(TextCacheFixture, SameTextIsRenderedOnce) {
    const TextTexture a = cache.Get("TOP", 40, 0, TextAlign::Center);
    ASSERT_NE(a.texture, nullptr);
    EXPECT_GT(a.width, 0);
    EXPECT_GE(a.height, 40);
    const TextTexture b = cache.Get("TOP", 40, 0, TextAlign::Center);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(cache.renderCount(), 1u);
    // Anything that changes the pixels is another texture.
    cache.Get("TOP", 41, 0, TextAlign::Center);
    cache.Get("TOP", 40, 0, TextAlign::Left);
    // One render for size 40, one for 41 and one for the left alignment; the repeated call above
    // added none.
    EXPECT_EQ(cache.renderCount(), 3u);
}

TEST_F(TextCacheFixture, DropsTheLeastRecentlyUsed) {
    for (const char* s : {"a", "b", "c", "d"}) cache.Get(s, 30, 0, TextAlign::Center);
    cache.Get("a", 30, 0, TextAlign::Center);  // "b" is now the oldest
    // The fifth text needs a place, and reading "a" again has made "b" the one unused for longest.
    // Five renders have been made by now.
    cache.Get("e", 30, 0, TextAlign::Center);
    EXPECT_EQ(cache.size(), 4u);
    const auto before = cache.renderCount();
    cache.Get("a", 30, 0, TextAlign::Center);
    EXPECT_EQ(cache.renderCount(), before) << "a was kept";
    cache.Get("b", 30, 0, TextAlign::Center);
    EXPECT_EQ(cache.renderCount(), before + 1) << "b was dropped";
}

TEST_F(TextCacheFixture, StaysBoundedUnderEverChangingText) {
    for (int i = 0; i < 200; ++i) cache.Get(std::to_string(i), 30, 0, TextAlign::Center);
    EXPECT_EQ(cache.size(), 4u);
    EXPECT_EQ(cache.renderCount(), 200u);
}

TEST_F(TextCacheFixture, WrappingMakesTheTextTallerAndNarrower) {
    const TextTexture one = cache.Get("TOUCH TO SKIP", 30, 0, TextAlign::Center);
    // Half the unwrapped width cannot hold the text on one line, so at least two lines of 30 must
    // come back.
    const TextTexture wrapped = cache.Get("TOUCH TO SKIP", 30, one.width / 2, TextAlign::Center);
    EXPECT_LE(wrapped.width, one.width / 2);
    EXPECT_GE(wrapped.height, 2 * 30);
}

// A wrapped text no wrap broke serves every wrap width it fits in (a box wobbling by a pixel);
// a narrower wrap, or one that drops a trailing space, lays it out again.
TEST_F(TextCacheFixture, TextNoWrapBrokeServesEveryWrapItFits) {
    const TextTexture a = cache.Get("25F", 60, 500, TextAlign::Center);
    ASSERT_NE(a.texture, nullptr);
    EXPECT_EQ(cache.Get("25F", 60, 499, TextAlign::Center).texture, a.texture);
    EXPECT_EQ(cache.Get("25F", 60, a.width, TextAlign::Center).texture, a.texture);
    EXPECT_EQ(cache.renderCount(), 1u);
    // A third of the text's width is too little even for a single word, so the word itself is
    // split and needs a texture of its own.
    const TextTexture narrow = cache.Get("25F", 60, a.width / 3, TextAlign::Center);
    EXPECT_NE(narrow.texture, a.texture);
    EXPECT_GT(narrow.height, a.height) << "broken into lines";
    EXPECT_EQ(cache.Get("25F", 60, 300, TextAlign::Center).texture, a.texture);
    EXPECT_GT(cache.Get("25F", 60, a.width - 1, TextAlign::Center).height, a.height)
        << "a pixel narrower than the text breaks it";

    const TextTexture spaced = cache.Get("OK ", 60, 500, TextAlign::Center);
    EXPECT_NE(cache.Get("OK ", 60, 0, TextAlign::Center).texture, spaced.texture)
        << "unwrapped, it keeps its trailing space";
    // The five are "25F" at 500, at a third of its width and at one pixel too narrow, then "OK "
    // wrapped and unwrapped.
    EXPECT_EQ(cache.renderCount(), 5u);
}

TEST_F(TextCacheFixture, NothingToDrawGivesNoTexture) {
    EXPECT_EQ(cache.Get("", 30, 0, TextAlign::Center).texture, nullptr);
    EXPECT_EQ(cache.Get("  \n ", 30, 0, TextAlign::Center).texture, nullptr);
    EXPECT_EQ(cache.Get("X", 0, 0, TextAlign::Center).texture, nullptr);
    // Requests with nothing to draw must not take up places that real texts could use.
    EXPECT_EQ(cache.size(), 0u);
}
