#include "platform/prefs/InstallKey.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/platform/prefs/PrefsTestSupport.h"

using engine::InstallKey;

namespace {

TEST(InstallKey, MissingFileIsNoKey) {
    TempFolder folder;
    EXPECT_FALSE(InstallKey::Load(folder / "prefs.key").has_value());
}

TEST(InstallKey, CreatedFileIsOwnerOnlyWhateverTheUmask) {
    TempFolder folder;
    const mode_t previous = umask(0);
    const InstallKey key = InstallKey::Create(folder / "prefs.key");
    umask(previous);

    struct stat info {};
    ASSERT_EQ(stat((folder / "prefs.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, static_cast<off_t>(InstallKey::kSize));
    EXPECT_TRUE(folder.Matching("prefs.key.").empty()) << "no temporary file is left behind";
}

TEST(InstallKey, LoadReadsWhatCreateWroteAndInstallsDiffer) {
    TempFolder first, second;
    const InstallKey a = InstallKey::Create(first / "prefs.key");
    const InstallKey b = InstallKey::Create(second / "prefs.key");
    EXPECT_NE(a.Bytes(), b.Bytes());
    const auto loaded = InstallKey::Load(first / "prefs.key");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Bytes(), a.Bytes());
}

TEST(InstallKey, CreateNeverReplacesAnExistingKey) {
    TempFolder folder;
    const InstallKey first = InstallKey::Create(folder / "prefs.key");
    const InstallKey second = InstallKey::Create(folder / "prefs.key");
    EXPECT_EQ(second.Bytes(), first.Bytes());
    EXPECT_EQ(InstallKey::Load(folder / "prefs.key")->Bytes(), first.Bytes());
}

TEST(InstallKey, DamagedFileIsMovedAsideNotUsed) {
    TempFolder folder;
    WriteBytes(folder / "prefs.key", "short");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(InstallKey::Load(folder / "prefs.key").has_value());
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.key"));
    const auto aside = folder.Matching("prefs.key.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside.front()), "short");
    EXPECT_NE(log.find(aside.front().string()), std::string::npos) << log;
}

}  // namespace
