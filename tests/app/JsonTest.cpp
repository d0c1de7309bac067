/*
 * Checks the JSON reader against text it must accept, decode or refuse. Parse gives an empty
 * result on failure and can fill an error string with the byte position; a good value is then
 * walked through its kind, items, keys and Find. The last test feeds it what engine::Watch::Quote
 * writes, so the two must agree on escaping.
 */
#include "app/Json.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Watch.h"

namespace {

using app::Json;

TEST(Json, ReadsNestedDocuments) {
    const auto doc = Json::Parse(R"( {"a": [1, -2.5e1, true, null], "b": {"c": "d"}, "a": 0} )");
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->kind(), Json::Kind::Object);
    // Names stay in document order and a repeated one is kept twice.
    EXPECT_EQ(doc->keys(), (std::vector<std::string>{"a", "b", "a"}));
    const Json* a = doc->Find("a");  // the first of a repeated name
    ASSERT_TRUE(a);
    ASSERT_EQ(a->items().size(), 4u);
    EXPECT_EQ(a->items()[1].number(), -25.0);
    EXPECT_TRUE(a->items()[2].boolean());
    EXPECT_EQ(a->items()[3].kind(), Json::Kind::Null);
    EXPECT_EQ(doc->Find("b")->Find("c")->string(), "d");
    EXPECT_EQ(doc->Find("missing"), nullptr);
}

TEST(Json, DecodesEscapesToUtf8) {
    struct Case {
        const char* json;
        std::string text;
    };
    // The surrogate pair must join into one character: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
    // which takes four bytes in UTF-8.
    const Case cases[] = {
        {R"("a\"b\\c\/d")", "a\"b\\c/d"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("\u0041\u00e9\uD55C")", "A\xC3\xA9\xED\x95\x9C"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {"\"무한\"", "무한"},
    };
    for (const Case& c : cases) {
        const auto value = Json::Parse(c.json);
        ASSERT_TRUE(value) << c.json;
        EXPECT_EQ(value->string(), c.text) << c.json;
    }
}

// 1e999 fits the number grammar but overflows a double, so it is refused and not read as infinity.
TEST(Json, RefusesWhatIsNotJson) {
    for (const char* text : {"",       "   ",     "{",           "[1,]",         "{\"a\":1,}",
                             "{a:1}",  "'a'",     "01",          "1.",           ".5",
                             "+1",     "-",       "1e",          "tru",          "nul",
                             "\"open", "\"\\x\"", "\"\\ud800\"", "\"\\udc00x\"", "\"tab\there\"",
                             "1 2",    "[1] x",   "NaN",         "1e999"}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error)) << "accepted: " << text;
        EXPECT_NE(error.find("at byte"), std::string::npos) << text;
    }
}

// 64 levels still pass, while 100000 must end in an ordinary refusal and not exhaust the stack.
TEST(Json, RefusesNestingBeyondItsLimit) {
    EXPECT_TRUE(Json::Parse(std::string(64, '[') + std::string(64, ']')));
    EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Json, ReadsBackWhatWatchQuoteWrites) {
    std::string every;
    // Covers the control characters, the quote and the backslash; it starts at 1, leaving out the
    // zero byte.
    for (int c = 1; c < 128; ++c) every.push_back(static_cast<char>(c));
    every += "무한 모드";
    const auto value = Json::Parse(engine::Watch::Quote(every));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->string(), every);
}

}  // namespace
