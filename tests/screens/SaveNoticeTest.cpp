/*
 * Checks, in each language, the strip that tells the player a save has failed. Faults are injected
 * into the SQLite writes underneath the preferences: one refused write is kept for another try,
 * and only a further refusal brings the strip up. It goes after its set time and is not shown a
 * second time.
 */
#include "screens/SaveNotice.h"

#include <errno.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/prefs/SecurePrefs.h"
#include "tests/support/ServicesFixture.h"
#include "tests/support/SqliteFaults.h"

namespace {

struct Language {
    const char* code;
    std::string_view words;
};

class SaveNoticeTest : public ServicesFixture, public ::testing::WithParamInterface<Language> {
  protected:
    void SetUp() override {
        // The language has to be set before the game starts.
        options().lang = GetParam().code;
        StartGame();  // the daily bonus stays up: its claim makes the writes
    }
};

}  // namespace

TEST_P(SaveNoticeTest, ShowsOnceWhenAWriteIsRefusedAgainThenGoes) {
    SqliteFaults faults;
    // Refuses several writes, unlike the call in the next test, which leaves out the last argument
    // and refuses one.
    faults.Fail(SqliteFaults::Call::Write, 1, ENOSPC, -1);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(Press("ButtonDayClaim"));  // the claim's first write is kept, the next refused
    Frames(1);
    EXPECT_TRUE(IsActive("SaveNoticeStrip"));
    EXPECT_EQ(TextOf("SaveNoticeText"), GetParam().words);

    Seconds(SaveNotice::kShowSec + 0.1);
    EXPECT_FALSE(IsActive("SaveNoticeStrip"));
    // Two more writes while the fault is still on would raise the strip again if it were not
    // limited to one showing.
    engine::SecurePrefs::SetInt("slo", 1);
    engine::SecurePrefs::SetInt("dia", 7);
    Frames(2);
    EXPECT_FALSE(IsActive("SaveNoticeStrip")) << "said once";
    faults.Clear();
    Frames(1);
    // Ends the capture, since gtest allows only one stderr capture at a time.
    testing::internal::GetCapturedStderr();
}

TEST_P(SaveNoticeTest, StaysHiddenWhileWritesGoThroughOrPassOnRetry) {
    SqliteFaults faults;
    ASSERT_TRUE(Press("ButtonDayClaim"));
    Frames(2);
    EXPECT_FALSE(IsActive("SaveNoticeStrip"));
    faults.Fail(SqliteFaults::Call::Write, 1, EIO);
    testing::internal::CaptureStderr();
    engine::SecurePrefs::SetInt("slo", 1);  // refused once, kept
    engine::SecurePrefs::SetInt("dia", 7);  // the kept write goes through first
    testing::internal::GetCapturedStderr();
    Frames(2);
    EXPECT_FALSE(IsActive("SaveNoticeStrip"));
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveNoticeTest,
                         ::testing::Values(Language{"en", SaveNotice::kEnglish},
                                           Language{"ko", SaveNotice::kKorean}),
                         [](const auto& info) { return std::string(info.param.code); });
