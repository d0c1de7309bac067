/*
 * Checks how the SDL-backed language service turns the process locale into a two-letter code. Each
 * case sets LANG and LANGUAGE before asking for the code, and the fixture saves both variables
 * beforehand and restores them afterwards, since the environment is shared by every test in the
 * process.
 */
#include "platform/services/SdlDeviceLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace services {
namespace {

// SDL reads the locale from LANG and LANGUAGE on each call; each case sets them and puts the
// originals back.
struct LocaleCase {
    const char* name;
    const char* lang;      // nullptr: unset
    const char* language;  // nullptr: unset
    const char* expected;
};

class SdlDeviceLanguageFromEnvironment : public ::testing::TestWithParam<LocaleCase> {
  protected:
    void SetUp() override {
        Save("LANG", m_lang);
        Save("LANGUAGE", m_language);
    }
    void TearDown() override {
        Restore("LANG", m_lang);
        Restore("LANGUAGE", m_language);
    }
    static void Set(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

  private:
    // An unset variable leaves the optional empty, which keeps it distinct from one set to an
    // empty string.
    static void Save(const char* name, std::optional<std::string>& into) {
        if (const char* value = std::getenv(name)) into = value;
    }
    static void Restore(const char* name, const std::optional<std::string>& saved) {
        // An empty optional becomes nullptr, so a variable that was unset before the test is unset
        // again and not left as an empty string.
        Set(name, saved ? saved->c_str() : nullptr);
    }
    std::optional<std::string> m_lang;
    std::optional<std::string> m_language;
};

TEST_P(SdlDeviceLanguageFromEnvironment, ReadsTheFirstPreferredLanguage) {
    // Both are written in every case, null included, so a LANGUAGE value from the machine cannot
    // leak into cases that expect it unset.
    Set("LANG", GetParam().lang);
    Set("LANGUAGE", GetParam().language);
    EXPECT_EQ(SdlDeviceLanguage().LanguageCode(), GetParam().expected);
}

// FirstOfSeveral has both variables set and expects the language from LANG, \"ko\", ahead of the
// LANGUAGE list. The case names become test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    SdlDeviceLanguage, SdlDeviceLanguageFromEnvironment,
    ::testing::Values(LocaleCase{"Korean", "ko_KR.UTF-8", nullptr, "ko"},
                      LocaleCase{"English", "en_US.UTF-8", nullptr, "en"},
                      LocaleCase{"LanguageOnly", "pt", nullptr, "pt"},
                      LocaleCase{"FirstOfSeveral", "ko_KR.UTF-8", "en_GB:de", "ko"},
                      LocaleCase{"NoLocaleIsEnglish", nullptr, nullptr, "en"},
                      LocaleCase{"CLocaleIsEnglish", "C", nullptr, "en"},
                      LocaleCase{"PosixLocaleIsEnglish", "POSIX", nullptr, "en"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace services
