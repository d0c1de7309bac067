/*
 * Covers the three steps from a text to an open font: choosing a face by the characters in it,
 * finding that face's file through fontconfig, and opening it at a pixel height. Opened fonts are
 * kept per face and only a few at a time, so a pointer from Get holds only while its size stays
 * among those kept.
 */
#include "platform/render/FontLibrary.h"

#include <gtest/gtest.h>

#include "platform/render/RenderContext.h"

using namespace engine;

TEST(FontLibrary, TextWithHangulUsesTheHangulFace) {
    struct Case {
        const char* text;
        FontFace face;
    };
    // One Hangul syllable is enough to switch the whole text, while a non-ASCII sign such as × is
    // not.
    const Case cases[] = {
        {"ENDLESS", FontFace::Latin},
        {"무한 모드", FontFace::Hangul},
        {"STAGE 스테이지", FontFace::Hangul},
        {"×2 BOOST", FontFace::Latin},
        {"", FontFace::Latin},
    };
    for (const Case& c : cases) EXPECT_EQ(FontLibrary::FaceFor(c.text), c.face) << c.text;
}

TEST(FontLibrary, FontconfigFindsNanumForHangulAndDejaVuForLatin) {
    // Declared before the library so that it outlives it and the fonts it opened.
    RenderContext context;
    ASSERT_TRUE(context.ok()) << context.error();
    FontLibrary fonts;
    EXPECT_NE(fonts.FilePath(FontFace::Hangul).find("NanumGothicBold"), std::string::npos)
        << fonts.FilePath(FontFace::Hangul) << " (is fonts-nanum installed?)";
    EXPECT_NE(fonts.FilePath(FontFace::Latin).find("DejaVuSans-Bold"), std::string::npos)
        << fonts.FilePath(FontFace::Latin);

    TTF_Font* hangul = fonts.Get(FontFace::Hangul, 48);
    ASSERT_NE(hangul, nullptr);
    // The Latin A matters too: a mixed text such as "STAGE 스테이지" is drawn with this one face.
    for (char32_t c : {U'\uBB34', U'\uD55C', U'\uC2A4', U'A'})
        EXPECT_TRUE(TTF_GlyphIsProvided32(hangul, static_cast<Uint32>(c))) << static_cast<int>(c);
    // Sized by line height, within a pixel of what was asked.
    EXPECT_NEAR(TTF_FontLineSkip(hangul), 48, 1.5);
    EXPECT_NEAR(TTF_FontLineSkip(fonts.Get(FontFace::Latin, 100)), 100, 1.5);
}

TEST(FontLibrary, LocateRefusesAnotherFamilyWhenAskedForOne) {
    // The flag turns fontconfig's nearest substitute into an empty path; without it the substitute
    // is accepted. The last argument is a character the font must have, 0 for none.
    EXPECT_EQ(FontLibrary::Locate("NoSuchFamilyPlinkrow:bold", true, 0), "");
    EXPECT_NE(FontLibrary::Locate("NoSuchFamilyPlinkrow:bold", false, 0), "");
    // A Latin face lacks Hangul, so asking it to cover one fails.
    EXPECT_EQ(FontLibrary::Locate("DejaVu Sans:bold", true, U'\uAC00'), "");
}

TEST(FontLibrary, KeepsOnlyTheFewSizesInUseOpen) {
    RenderContext context;
    FontLibrary fonts;
    for (int px = 10; px < 60; ++px) ASSERT_NE(fonts.Get(FontFace::Latin, px), nullptr);
    EXPECT_LE(fonts.openFontCount(), 3);

    // Sizes a screen alternates between stay open (re-opening one costs time and heap calls),
    // and one face's sizes never push out the other's.
    TTF_Font* small = fonts.Get(FontFace::Latin, 24);
    TTF_Font* large = fonts.Get(FontFace::Latin, 89);
    TTF_Font* hangul = fonts.Get(FontFace::Hangul, 34);
    ASSERT_TRUE(small && large && hangul);
    for (int round = 0; round < 5; ++round) {
        EXPECT_EQ(fonts.Get(FontFace::Latin, 24), small);
        // Five Hangul sizes, 36 to 40, pass through while the two Latin pointers must stay the
        // same.
        EXPECT_EQ(fonts.Get(FontFace::Hangul, 36 + round), fonts.Get(FontFace::Hangul, 36 + round));
        EXPECT_EQ(fonts.Get(FontFace::Latin, 89), large);
    }
    EXPECT_NEAR(TTF_FontLineSkip(small), 24, 1.5);
    EXPECT_NEAR(TTF_FontLineSkip(large), 89, 1.5);
}
