/*
 * Checks how TextLayout breaks UTF-8 text into lines and decodes its characters. BreakLines is
 * given the function that measures text, so the tests pass TenPerChar and need no font: a limit of
 * 80 simply means eight characters.
 */
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// 10 px a character, Hangul included: widths are easy to reason about.
int TenPerChar(std::string_view s) {
    int n = 0;
    // Steps over a whole UTF-8 sequence at a time, so a three-byte Hangul syllable counts once and
    // "무한" measures 20, not 60.
    for (std::size_t i = 0; i < s.size();
         i +=
         static_cast<std::size_t>(TextLayout::SequenceLength(static_cast<unsigned char>(s[i]))))
        ++n;
    return n * 10;
}

using Lines = std::vector<std::string>;

// One text with the lines expected from it; a maxWidth of 0 means no limit, so only newlines break
// the text.
struct BreakCase {
    const char* name;
    const char* text;
    int maxWidth;
    Lines expected;
};

}  // namespace

TEST(TextLayout, BreaksLinesToFit) {
    const BreakCase cases[] = {
        {"fits on one line", "TOP RECORD", 100, {"TOP RECORD"}},
        {"newline always breaks", "NEW\nRECORD", 1000, {"NEW", "RECORD"}},
        {"empty lines kept", "A\n\nB", 0, {"A", "", "B"}},
        {"wraps at the space", "TOUCH TO SKIP", 80, {"TOUCH TO", "SKIP"}},
        {"spaces at the break dropped", "AB    CD", 30, {"AB", "CD"}},
        {"no limit, no wrap", "TOUCH TO SKIP", 0, {"TOUCH TO SKIP"}},
        {"overlong word split between characters", "ABCDEFG", 30, {"ABC", "DEF", "G"}},
        {"overlong Korean word split between syllables", "무한모드", 30, {"무한모", "드"}},
        {"Korean words that fit are kept whole", "무한 모드", 40, {"무한", "모드"}},
        {"mixed words wrap at spaces",
         "다이아몬드 50개를 받으세요",
         60,
         {"다이아몬드", "50개를", "받으세요"}},
        {"punctuation stays with its word", "STAGE CLEAR!", 70, {"STAGE", "CLEAR!"}},
        {"empty text is one empty line", "", 100, {""}},
    };
    for (const BreakCase& c : cases)
        EXPECT_EQ(TextLayout::BreakLines(c.text, c.maxWidth, TenPerChar), c.expected) << c.name;
}

TEST(TextLayout, NoLineIsWiderThanTheLimit) {
    const std::string text = "Get 50 diamonds every day 매일 다이아몬드 50개를 받으세요 and more";
    for (int limit : {10, 35, 60, 95, 150}) {
        for (const std::string& line : TextLayout::BreakLines(text, limit, TenPerChar)) {
            // A limit that is no multiple of 10 rounds down to whole characters: 35 leaves room
            // for three. One character, 10 px, is the narrowest a filled line can be.
            EXPECT_LE(TenPerChar(line), std::max(limit, 10)) << limit << ": " << line;
            EXPECT_FALSE(line.empty());
        }
    }
}

TEST(TextLayout, DecodesUtf8) {
    EXPECT_EQ(TextLayout::CodePointAt("A", 0), U'A');
    EXPECT_EQ(TextLayout::CodePointAt("무", 0), U'\uBB34');
    // 0xEB opens a three-byte sequence, but no continuation byte follows, so the replacement
    // character is returned.
    EXPECT_EQ(TextLayout::CodePointAt("\xEB\x00", 0), U'\uFFFD');  // cut short
    EXPECT_TRUE(TextLayout::IsHangul(U'\uD55C'));
    EXPECT_FALSE(TextLayout::IsHangul(U'A'));
}
