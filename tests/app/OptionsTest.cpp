/*
 * Feeds command lines to app::Options::Parse and checks the options it returns or the message it
 * leaves. A good line yields a value that the case's own function inspects; a bad one yields an
 * empty result and a single-line error. Both tables loop with the command line as the trace, so a
 * failure names its case. The last test compares the usage text with a list of option names.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits at whitespace with no regard for quotes, so a case cannot hold an argument with a space
// in it. An empty line gives no words, which is how the defaults are tested.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

struct Good {
    const char* line;
    std::function<void(const app::Options&)> check;
};

// FramesBeforeScript() is 1 by default, 0 when a script is given, and follows --frames when that
// is present.
TEST(Options, ReadsEveryOptionItKnows) {
    const Good cases[] = {
        {"",
         [](const app::Options& o) {
             EXPECT_FALSE(o.headless);
             EXPECT_EQ(o.scene, "start");
             EXPECT_FALSE(o.Windowless());
             EXPECT_EQ(o.FramesBeforeScript(), 1);
         }},
        {"--headless --script run.plk --scene demo",
         [](const app::Options& o) {
             EXPECT_TRUE(o.headless);
             EXPECT_EQ(o.script, "run.plk");
             EXPECT_EQ(o.scene, "demo");
             EXPECT_EQ(o.FramesBeforeScript(), 0);  // the script decides when frames run
         }},
        {"--data-dir /tmp/p --lang ko --seed 18446744073709551615 --dev",
         [](const app::Options& o) {
             EXPECT_EQ(o.dataDir, "/tmp/p");
             EXPECT_EQ(o.lang, "ko");
             // The largest unsigned 64-bit value, 2^64 - 1; the table of mistakes holds the next
             // number up.
             EXPECT_EQ(o.seed, 18446744073709551615ull);
             EXPECT_TRUE(o.dev);
         }},
        {"--date 2024-02-29",
         [](const app::Options& o) {
             // ASSERT_TRUE leaves only this lambda, which is enough to keep the next line from
             // dereferencing an empty date.
             ASSERT_TRUE(o.date);
             EXPECT_EQ(*o.date, services::LocalDateTime::FromCivil(2024, 2, 29));
         }},
        {"--date=2024-12-31T23:59",
         [](const app::Options& o) {
             // Comparing the optional directly needs no check first, since an empty one is unequal
             // to any value.
             EXPECT_EQ(o.date, services::LocalDateTime::FromCivil(2024, 12, 31, 23, 59));
         }},
        {"--screenshot /tmp/x.png",
         [](const app::Options& o) {
             EXPECT_TRUE(o.Windowless());  // a screenshot never needs a display
             EXPECT_EQ(o.FramesBeforeScript(), 1);
         }},
        {"--screenshot /tmp/x.png --frames=0",
         [](const app::Options& o) { EXPECT_EQ(o.FramesBeforeScript(), 0); }},
        {"--help --script x.plk", [](const app::Options& o) { EXPECT_TRUE(o.help); }},
    };
    for (const Good& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        const auto options = app::Options::Parse(Words(c.line), error);
        ASSERT_TRUE(options) << error;
        c.check(*options);
    }
}

TEST(Options, RefusesMistakesWithOneLineNamingTheOption) {
    struct Bad {
        const char* line;
        const char* says;
    };
    // Several cases sit just past a limit: 2^64 for the seed, 29 February in a year that is not a
    // leap year, and 24:00 where 23:59 is the last minute. "--scene=" differs from "--seed" alone:
    // the first has an empty value, the second has none.
    const Bad cases[] = {
        {"--window", "unknown option --window"},
        {"-h", "unexpected argument \"-h\""},
        {"demo", "unexpected argument \"demo\""},
        {"--seed", "--seed needs a value"},
        {"--seed -1", "--seed: \"-1\" is not"},
        {"--seed 12x", "--seed: \"12x\" is not"},
        {"--seed 18446744073709551616", "--seed: \"18446744073709551616\" is not"},
        {"--frames 1.5", "--frames: \"1.5\" is not"},
        {"--frames 999999999", "--frames: \"999999999\" is not"},
        {"--lang fr", "--lang: \"fr\" is not"},
        {"--date 2023-02-29", "--date: \"2023-02-29\" is not"},
        {"--date 2024-01-01T24:00", "--date: \"2024-01-01T24:00\" is not"},
        {"--date tomorrow", "--date: \"tomorrow\" is not"},
        {"--scene=", "--scene: \"\" is not a name"},
        {"--headless=yes", "--headless takes no value"},
        {"--seed 1 --seed 2", "--seed given twice"},
        {"--script a.plk", "--script runs only with --headless"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        EXPECT_FALSE(app::Options::Parse(Words(c.line), error));
        // The expected text need only occur somewhere in the message, so the table can stop before
        // the closing explanation.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(Options, UsageNamesEveryOption) {
    const std::string usage = app::Options::Usage();
    // This list is kept by hand: a new option has to be added here to be checked.
    for (const char* option : {"--headless", "--script", "--data-dir", "--lang", "--date", "--seed",
                               "--screenshot", "--frames", "--scene", "--dev", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
