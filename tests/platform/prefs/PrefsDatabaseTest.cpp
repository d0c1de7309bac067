#include "platform/prefs/PrefsDatabase.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "tests/platform/prefs/PrefsTestSupport.h"

using engine::PrefsDatabase;

namespace {

TEST(PrefsDatabase, ValueWrittenBeforeKillIsThereAfter) {
    TempFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            PrefsDatabase db(folder.Path());
            db.Secure().SetInt("dia", 300);
            db.Secure().SetString("name", "kept");
            db.Plain().SetInt("warning", 1);
            db.Plain().SetFloat("volume", 0.75f);
            raise(SIGKILL);  // dies with the database open, nothing flushed or closed
        } catch (...) {
        }
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child failed before it was killed";
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db-wal")) << "no clean close happened";

    PrefsDatabase db(folder.Path());
    EXPECT_EQ(db.Secure().GetInt("dia"), 300);
    EXPECT_EQ(db.Secure().GetString("name"), "kept");
    EXPECT_EQ(db.Plain().GetInt("warning"), 1);
    EXPECT_EQ(db.Plain().GetFloat("volume"), 0.75f);
}

struct Garbage {
    const char* label;
    std::string bytes;
};

const Garbage kGarbage[] = {
    {"Text", std::string(4096, 'g')},
    {"HeaderThenJunk", std::string("SQLite format 3\0", 16) + std::string(4080, '\x5A')},
};

class PrefsDatabaseGarbage : public ::testing::TestWithParam<Garbage> {};

TEST_P(PrefsDatabaseGarbage, FileThatIsNotADatabaseIsMovedAsideAndAFreshOneStarted) {
    TempFolder folder;
    WriteBytes(folder / "prefs.db", GetParam().bytes);

    testing::internal::CaptureStderr();
    std::optional<PrefsDatabase> db(std::in_place, folder.Path());
    const std::string log = testing::internal::GetCapturedStderr();

    const auto aside = folder.Matching("prefs.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside.front()), GetParam().bytes) << "the old file is kept as it was";
    EXPECT_NE(log.find(aside.front().string()), std::string::npos) << log;

    db->Secure().SetInt("dia", 300);
    db->Plain().SetInt("Rate", 1);
    db.emplace(folder.Path());
    EXPECT_EQ(db->Secure().GetInt("dia"), 300);
    EXPECT_EQ(db->Plain().GetInt("Rate"), 1);
    EXPECT_EQ(folder.Matching("prefs.db.corrupt-").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsDatabaseGarbage, ::testing::ValuesIn(kGarbage),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PrefsDatabase, SecondGarbageFileGetsItsOwnName) {
    TempFolder folder;
    for (int i = 0; i < 2; ++i) {
        WriteBytes(folder / "prefs.db", "junk " + std::to_string(i) + std::string(600, '#'));
        testing::internal::CaptureStderr();
        PrefsDatabase db(folder.Path());
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(folder.Matching("prefs.db.corrupt-").size(), 2u);
}

TEST(PrefsDatabase, CreatesTheFolderAndUsesTheWriteAheadLog) {
    TempFolder folder;
    const auto nested = folder.Path() / "a" / "b";
    PrefsDatabase db(nested);
    EXPECT_TRUE(std::filesystem::exists(nested / "prefs.db"));
    EXPECT_EQ(RawDatabase(nested).Column("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST(PrefsDatabase, StoresKeepTheirOwnValues) {
    TempFolder folder;
    PrefsDatabase db(folder.Path());
    db.Plain().SetInt("dia", 1);
    db.Secure().SetInt("dia", 2);
    db.Secure().DeleteAll();
    EXPECT_EQ(db.Plain().GetInt("dia"), 1);
    EXPECT_FALSE(db.Secure().HasKey("dia"));
}

TEST(PrefsDatabase, ClosingTheCurrentDatabaseLeavesNoneCurrent) {
    TempFolder folder;
    {
        PrefsDatabase db(folder.Path());
        PrefsDatabase::SetCurrent(&db);
        EXPECT_EQ(PrefsDatabase::Current(), &db);
    }
    EXPECT_EQ(PrefsDatabase::Current(), nullptr);
}

}  // namespace
