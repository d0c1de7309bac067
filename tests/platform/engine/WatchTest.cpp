/*
 * Exercises a registry of named readers and the quoting of text as JSON. The registry tests add
 * callbacks under fixed names, then read them back through Value or list them through All, with
 * the fixture clearing those names afterwards. The quoting tests compare exact output first, then
 * let a real JSON parser undo it.
 */
#include "platform/engine/Watch.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The registry is process-wide: each test leaves it as it found it.
class WatchFixture : public ::testing::Test {
  protected:
    void TearDown() override {
        // A test that adds a field under a new name must list it here too, or the field leaks into
        // later tests that compare the whole list.
        for (const char* name : {"state", "dia", "mode"}) Watch::Remove(name);
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const WatchField& field : Watch::All()) names.push_back(field.name);
        return names;
    }
};

TEST_F(WatchFixture, ReadsTheCurrentValueAtEachRead) {
    int state = 3;
    // The reader refers to a local, so it must not be called once the test body has returned.
    Watch::Add("state", [&state] { return std::to_string(state); });
    EXPECT_EQ(Watch::Value("state"), "3");
    state = 10;
    EXPECT_EQ(Watch::Value("state"), "10");
}

TEST_F(WatchFixture, AddingAgainReplacesTheReaderInPlace) {
    Watch::Add("state", [] { return "1"; });
    Watch::Add("dia", [] { return "300"; });
    Watch::Add("state", [] { return "2"; });
    // Replacing keeps the first position: "state" stays ahead of "dia" although it was added last.
    EXPECT_EQ(Names(), (std::vector<std::string>{"state", "dia"}));
    EXPECT_EQ(Watch::Value("state"), "2");
}

TEST_F(WatchFixture, RemovedAndUnknownFieldsHaveNoValue) {
    Watch::Add("state", [] { return "1"; });
    Watch::Add("mode", [] { return "4"; });
    Watch::Remove("state");
    Watch::Remove("never-added");
    EXPECT_EQ(Watch::Value("state"), std::nullopt);
    EXPECT_EQ(Names(), (std::vector<std::string>{"mode"}));
}

TEST(WatchQuote, EscapesWhatJsonForbidsAndKeepsUtf8) {
    // std::string rather than a char pointer, so that the embedded NUL with its explicit length of
    // 5 survives.
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"", R"("")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(a\b)", R"("a\\b")"},
        {"line\nnext\ttab\r", R"("line\nnext\ttab\r")"},
        {std::string("nul\0x", 5), R"("nul\u0000x")"},
        {"\x1f\x7f", R"("\u001f\u007f")"},
        {"무한 모드", "\"무한 모드\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Watch::Quote(c.text), c.quoted) << c.quoted;
}

TEST(WatchQuote, AJsonReaderGetsBackEveryCharacter) {
    std::string every;
    // Starts at 1 because the table above covers NUL.
    for (int c = 1; c < 128; ++c) every.push_back(static_cast<char>(c));
    every += "무한 모드";
    EXPECT_EQ(nlohmann::json::parse(Watch::Quote(every)).get<std::string>(), every);
}

}  // namespace
