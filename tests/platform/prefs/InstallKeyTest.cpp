/*
 * Checks how the key file is created, loaded, protected and set aside. Create writes a new key or
 * gives back the one already there. Load gives no value for a missing or damaged file, but throws
 * when the read itself fails, so a passing disk error does not cost the user the key. Each test
 * works in temporary folders of its own, and KeyReadFaults makes reads of the key fail for as long
 * as it lives.
 */
#include "platform/prefs/InstallKey.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "tests/platform/prefs/PrefsTestSupport.h"

using engine::InstallKey;

namespace {

TEST(InstallKey, MissingFileIsNoKey) {
    TempFolder folder;
    EXPECT_FALSE(InstallKey::Load(folder / "prefs.key").has_value());
}

TEST(InstallKey, CreatedFileIsOwnerOnlyWhateverTheUmask) {
    TempFolder folder;
    // A umask of 0 removes no permission bits, so the 0600 checked below has to come from Create
    // itself. The umask belongs to the whole process, so it is put back before the assertions.
    const mode_t previous = umask(0);
    const InstallKey key = InstallKey::Create(folder / "prefs.key");
    umask(previous);

    struct stat info {};
    ASSERT_EQ(stat((folder / "prefs.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, static_cast<off_t>(InstallKey::kSize));
    // The dot at the end keeps prefs.key itself out of the match.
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
    // It is not enough that the second call returned the first key; the file must still hold it
    // too.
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
    // The message has to name the new path, so that the file moved aside can be found.
    EXPECT_NE(log.find(aside.front().string()), std::string::npos) << log;
}

TEST(InstallKey, ReadErrorIsAnErrorNotDamage) {
    TempFolder folder;
    const InstallKey made = InstallKey::Create(folder / "prefs.key");
    const std::string bytes = ReadBytes(folder / "prefs.key");
    {
        // One read fails with EIO. The inner block ends the fault before the file is read again
        // below.
        KeyReadFaults faults(1);
        try {
            InstallKey::Load(folder / "prefs.key");
            // Reached only when Load returned instead of throwing.
            ADD_FAILURE() << "a failed read gave a key";
        } catch (const std::system_error& e) {
            EXPECT_EQ(e.code().value(), EIO);
            EXPECT_NE(std::string(e.what()).find((folder / "prefs.key").string()),
                      std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(ReadBytes(folder / "prefs.key"), bytes) << "the key stays where it is";
    EXPECT_TRUE(folder.Matching("prefs.key.corrupt-").empty());
    EXPECT_EQ(InstallKey::Load(folder / "prefs.key")->Bytes(), made.Bytes());
}

TEST(InstallKey, TemporaryFilesOfStoppedStartsAreRemovedOthersKept) {
    TempFolder folder;
    // The child exits at once and is then waited for, so its process id no longer belongs to a
    // running process. Without the wait it would remain as a zombie and its id would still exist.
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string left = "prefs.key.new-" + std::to_string(gone);
    // The parent of this test process is still running, so a file with its id may be in use.
    const std::string running = "prefs.key.new-" + std::to_string(getppid());
    // The third name ends in a word and not a process id, so it does not count as a temporary key
    // file and has to stay.
    for (const std::string& name : {left, running, std::string("prefs.key.new-notes")})
        WriteBytes(folder.Path() / name, std::string(InstallKey::kSize, 'k'));

    testing::internal::CaptureStderr();
    // The clean-up is part of opening the database, so the constructor is called here and not
    // InstallKey.
    engine::PrefsDatabase db(folder.Path());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / left)) << log;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / running)) << "its start may still run";
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "prefs.key.new-notes"));
}

}  // namespace
