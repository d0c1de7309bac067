/*
 * Checks that a store page is opened just for ids that are both configured and well formed, and
 * that the URL is exactly the expected one. The opener tries the store scheme first and goes on to
 * the web page if that is turned down. A callback replaces the desktop: it records each URL and
 * its return value decides whether the attempt counts as opened.
 */
#include "platform/services/SdlStoreOpener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace services {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The opener under test hands URLs to `opened` instead of the desktop.
class SdlStoreOpenerTest : public ::testing::Test {
  protected:
    std::vector<std::string> opened;
    // Read through the captured this at the time of the call, so a test can change it after the
    // opener has been built.
    bool desktopAccepts = true;
    // Declared after the members its callback uses, so they are built before it and destroyed
    // after it. The third id is deliberately malformed, to show that being configured is not
    // enough.
    SdlStoreOpener store{{"com.maker.plinkrow", "com.maker.other_game2", "bad id"},
                         [this](const std::string& url) {
                             opened.push_back(url);
                             return desktopAccepts;
                         }};
};

TEST_F(SdlStoreOpenerTest, OpensTheExactStoreUrlOfAConfiguredId) {
    EXPECT_TRUE(store.OpenStorePage("com.maker.plinkrow"));
    EXPECT_TRUE(store.OpenStorePage("com.maker.other_game2"));
    EXPECT_THAT(opened, ElementsAre("market://details?id=com.maker.plinkrow",
                                    "market://details?id=com.maker.other_game2"));
}

TEST_F(SdlStoreOpenerTest, ReportsADesktopThatCouldNotOpen) {
    // Turns down every URL, so the web page cannot rescue the attempt either.
    desktopAccepts = false;
    EXPECT_FALSE(store.OpenStorePage("com.maker.plinkrow"));
}

TEST(SdlStoreOpener, FallsBackToTheWebPageWhenTheStoreSchemeHasNoHandler) {
    std::vector<std::string> opened;
    SdlStoreOpener store{{"com.maker.plinkrow"}, [&](const std::string& url) {
                             opened.push_back(url);
                             // rfind with position 0 is a starts-with test: the market URL is
                             // turned down and the https one accepted.
                             return url.rfind("https://", 0) == 0;
                         }};
    EXPECT_TRUE(store.OpenStorePage("com.maker.plinkrow"));
    EXPECT_THAT(opened,
                ElementsAre("market://details?id=com.maker.plinkrow",
                            "https://play.google.com/store/apps/details?id=com.maker.plinkrow"));
}

class SdlStoreOpenerRefuses : public SdlStoreOpenerTest,
                              public ::testing::WithParamInterface<std::string> {};

TEST_P(SdlStoreOpenerRefuses, OpensNothingForAnIdOutsideTheListOrMalformed) {
    EXPECT_FALSE(store.OpenStorePage(GetParam()));
    // The return value alone would not tell a refusal from a failed attempt; the empty list shows
    // that no URL was handed over.
    EXPECT_THAT(opened, IsEmpty());
}

// The embedded NUL case gives its length, 18 characters plus the NUL and the x, because a plain
// literal would stop at the NUL and become the configured id.
INSTANTIATE_TEST_SUITE_P(
    SdlStoreOpener, SdlStoreOpenerRefuses,
    ::testing::Values(std::string("com.maker.unknown"),       // well formed, not configured
                      std::string("com.maker.plinkro"),       // a prefix of a configured id
                      std::string("COM.MAKER.PLINKROW"),      // ids are compared exactly
                      std::string(""),                        // empty
                      std::string("bad id"),                  // configured but malformed
                      std::string("com.maker.plinkrow&x=1"),  // would extend the query
                      std::string("com.maker.plinkrow/../x"), std::string("com.maker.plinkrow\n"),
                      std::string("com.maker.plinkrow\0x", 20),    // embedded NUL
                      std::string("com.m\xc3\xa4ker.plinkrow")));  // non-ASCII letter

TEST(StoreOpener, BuildsTheStorePageUrl) {
    EXPECT_EQ(StoreOpener::StorePageUrl("com.maker.plinkrow"),
              "market://details?id=com.maker.plinkrow");
}

}  // namespace
}  // namespace services
