/*
 * Checks that saved values outlive killed processes, failing reads and writes, damaged files and a
 * save from an earlier version. SqliteFaults makes chosen reads or writes of the database fail,
 * and KeyReadFaults does so for the key file. Where a killed game is needed, a forked child writes
 * its values and raises SIGKILL, and the read-fault tests then work on copies of such a folder.
 * The results are judged by what a database opened later reads, by the files left in the folder,
 * and by the log, the exception or the notice.
 */
#include "platform/prefs/PrefsDatabase.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "tests/platform/prefs/PrefsTestSupport.h"
#include "tests/support/SqliteFaults.h"

using engine::PrefsDatabase;
using Call = SqliteFaults::Call;

namespace {

// 120 rows of 90 characters make 10,800 bytes of text, more than two pages of 4096 bytes can hold.
constexpr int kRows = 120;

std::string RowName(int i) {
    return "row" + std::to_string(i);
}

// Saves in `folder` as a killed game leaves them: rows on several pages of the file, the last
// values still in the write-ahead log, both stores and the key.
void SeedKilled(const std::filesystem::path& folder) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            {
                // This database closes at the end of its block, which moves the rows out of the
                // log into the main file. Only the writes made after it are still in the log when
                // the child dies.
                PrefsDatabase earlier(folder);
                for (int i = 0; i < kRows; ++i)
                    earlier.Plain().SetString(RowName(i), std::string(90, 'p'));
            }
            PrefsDatabase db(folder);
            db.Secure().SetInt("dia", 300);
            db.Secure().SetInt("gstage01", 7);
            db.Plain().SetInt("warning", 1);
            // SIGKILL cannot be caught and runs no destructors, so the log stays as the last write
            // left it.
            raise(SIGKILL);
        } catch (...) {
        }
        // Reached only when something above threw. _exit ends the child without running the test
        // program's exit handlers, and the parent then sees a normal exit where it expects a
        // signal.
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed before it was killed";
}

void ExpectSeeded(PrefsDatabase& db) {
    EXPECT_EQ(db.Secure().GetInt("dia"), 300);
    EXPECT_EQ(db.Secure().GetInt("gstage01"), 7);
    EXPECT_EQ(db.Plain().GetInt("warning"), 1);
    int rows = 0;
    // Matches are counted and compared once, so a lost page gives one failure and not one for each
    // row.
    for (int i = 0; i < kRows; ++i)
        rows += db.Plain().GetString(RowName(i)) == std::string(90, 'p');
    EXPECT_EQ(rows, kRows);
}

// Nothing was moved aside or set apart.
void ExpectNothingSetAside(const TempFolder& folder) {
    EXPECT_TRUE(folder.Matching("prefs.db.corrupt-").empty());
    EXPECT_TRUE(folder.Matching("prefs.key.corrupt-").empty());
    EXPECT_TRUE(RawDatabase(folder.Path())
                    .Column("SELECT name FROM sqlite_master WHERE name LIKE 'secure_orphaned%'")
                    .empty());
}

class PrefsDatabaseFaults : public ::testing::Test {
  protected:
    PrefsDatabaseFaults() { SeedKilled(m_seed.Path()); }

    // A fresh copy of the seeded saves.
    std::unique_ptr<TempFolder> Copy() const {
        // Each run needs its own copy, because opening the database can change the files, for
        // example by moving the log into the main file.
        auto folder = std::make_unique<TempFolder>();
        CopyFiles(m_seed.Path(), folder->Path());
        return folder;
    }

    TempFolder m_seed;
};

TEST_F(PrefsDatabaseFaults, OneReadErrorAtStartIsTriedAgainAndLosesNothing) {
    int reads = 0;
    {
        const auto folder = Copy();
        // A first start without a failure counts its reads, so that the loop below can fail each
        // of them in turn. The counter has to exist before the database opens.
        SqliteFaults faults;
        PrefsDatabase db(folder->Path());
        reads = faults.Count(Call::Read);
    }
    // With a count of zero the loop below would run no case and the test would pass without
    // checking anything.
    ASSERT_GT(reads, 5) << "the start should read the file, its log and its pages";

    for (int nth = 1; nth <= reads; ++nth) {
        SCOPED_TRACE("the read that fails: " + std::to_string(nth) + " of " +
                     std::to_string(reads));
        const auto folder = Copy();
        const std::string key = ReadBytes(*folder / "prefs.key");
        {
            SqliteFaults faults;
            // Only the read with this number fails, so a second try can succeed.
            faults.Fail(Call::Read, nth, EIO);
            testing::internal::CaptureStderr();
            PrefsDatabase db(folder->Path());
            testing::internal::GetCapturedStderr();
            ExpectSeeded(db);
        }
        ExpectNothingSetAside(*folder);
        EXPECT_EQ(ReadBytes(*folder / "prefs.key"), key);
        // A second start without faults shows that the saved files are whole, and not just the
        // values held by the session above.
        PrefsDatabase again(folder->Path());
        ExpectSeeded(again);
    }
}

TEST_F(PrefsDatabaseFaults, OneReadErrorOnTheKeyIsTriedAgainAndLosesNothing) {
    const auto folder = Copy();
    {
        // One failed read of the key, after which the reads work again.
        KeyReadFaults faults(1);
        PrefsDatabase db(folder->Path());
        ExpectSeeded(db);
    }
    ExpectNothingSetAside(*folder);
}

struct LastingFault {
    const char* label;
    const char* file;  // the file the message must name
    bool onKey;
};

// The base is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class PrefsDatabaseLastingFault : public PrefsDatabaseFaults,
                                  public ::testing::WithParamInterface<LastingFault> {};

TEST_P(PrefsDatabaseLastingFault, EndsTheStartNamingTheFileAndChangesNothing) {
    const auto folder = Copy();
    const std::string key = ReadBytes(*folder / "prefs.key");
    std::string message;
    {
        SqliteFaults faults;
        // KeyReadFaults acts from the moment it is built, so it is created only in the case that
        // needs it.
        std::optional<KeyReadFaults> keyFaults;
        // The count of -1 makes the fault last, in both branches. Trying again cannot help, and
        // the start has to give up.
        if (GetParam().onKey)
            keyFaults.emplace(-1);
        else
            faults.Fail(Call::Read, 1, EIO, -1);
        try {
            PrefsDatabase db(folder->Path());
            ADD_FAILURE() << "the start went on";
        } catch (const std::runtime_error& e) {
            // The text is copied because the exception is gone once the handler ends.
            message = e.what();
        }
    }
    EXPECT_NE(message.find((*folder / GetParam().file).string()), std::string::npos) << message;
    EXPECT_NE(message.find("Input/output error"), std::string::npos) << message;
    EXPECT_NE(message.find("nothing was changed"), std::string::npos) << message;
    ExpectNothingSetAside(*folder);
    EXPECT_EQ(ReadBytes(*folder / "prefs.key"), key);

    // With the faults gone, the same folder opens with all its seeded values, as the message
    // promised.
    PrefsDatabase clean(folder->Path());
    ExpectSeeded(clean);
}

const LastingFault kLastingFaults[] = {
    {"Database", "prefs.db", false},
    {"Key", "prefs.key", true},
};

INSTANTIATE_TEST_SUITE_P(Files, PrefsDatabaseLastingFault, ::testing::ValuesIn(kLastingFaults),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PrefsDatabase, DatabaseWithADamagedPageIsMovedAside) {
    TempFolder folder;
    {
        PrefsDatabase db(folder.Path());
        for (int i = 0; i < kRows; ++i) db.Plain().SetString(RowName(i), std::string(90, 'p'));
    }
    // If a log were left, SQLite could read the undamaged page from it and the damage below might
    // go unseen.
    ASSERT_FALSE(std::filesystem::exists(folder / "prefs.db-wal")) << "closing checkpoints";
    std::string bytes = ReadBytes(folder / "prefs.db");
    // More than three pages are needed so that the third, bytes 8192 to 12287, exists. Replacing
    // it leaves the header on the first page whole, so the damage has to be found beyond the
    // header.
    ASSERT_GT(bytes.size(), 3u * 4096);
    bytes.replace(2 * 4096, 4096, std::string(4096, '\x5A'));  // a page of the table
    WriteBytes(folder / "prefs.db", bytes);

    testing::internal::CaptureStderr();
    PrefsDatabase db(folder.Path());
    const std::string log = testing::internal::GetCapturedStderr();
    const auto aside = folder.Matching("prefs.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u) << log;
    // The file moved aside still holds the damaged bytes just as they were, so nothing in it is
    // lost.
    EXPECT_EQ(ReadBytes(aside.front()), bytes);
    EXPECT_TRUE(db.Secure().SetInt("dia", 5));
}

struct RefusedWrite {
    const char* label;
    int error;
    bool savedByClosing;  // else by the next write
};

class PrefsDatabaseRefusedWrite : public ::testing::TestWithParam<RefusedWrite> {};

TEST_P(PrefsDatabaseRefusedWrite, IsKeptAndSavedLater) {
    TempFolder folder;
    {
        PrefsDatabase db(folder.Path());
        // Saved before any fault is set, so the refused writes that follow must not harm it.
        db.Secure().SetInt("gstage01", 7);
        // Declared after db and therefore destroyed before it, so the writes made at closing meet
        // no fault.
        SqliteFaults faults;
        // The last argument is the number of writes that fail. Four are enough for both saves
        // below to be refused.
        faults.Fail(Call::Write, 1, GetParam().error, 4);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(db.Secure().SetInt("dia", 300));
        EXPECT_FALSE(db.Plain().SetInt("Rate", 1));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("could not save"), std::string::npos) << log;
        EXPECT_EQ(db.Secure().GetInt("dia"), 300) << "the session goes on with the value";
        faults.Clear();
        // These later writes must take the refused dia and Rate along. In the closing cases they
        // are left out, so that only the closing of the database can save the values.
        if (!GetParam().savedByClosing) {
            EXPECT_TRUE(db.Secure().SetInt("slo", 1));
            EXPECT_TRUE(db.Plain().SetInt("Link", 1));
        }
        EXPECT_FALSE(db.TakeUnsavedNotice()) << "a write that went through on retry is no trouble";
    }
    PrefsDatabase db(folder.Path());
    EXPECT_EQ(db.Secure().GetInt("dia"), 300);
    EXPECT_EQ(db.Secure().GetInt("gstage01"), 7);
    EXPECT_EQ(db.Plain().GetInt("Rate"), 1);
    if (!GetParam().savedByClosing) {
        EXPECT_EQ(db.Secure().GetInt("slo"), 1);
        EXPECT_EQ(db.Plain().GetInt("Link"), 1);
    }
}

const RefusedWrite kRefusedWrites[] = {
    {"IoErrorThenNextWrite", EIO, false},
    {"IoErrorThenClosing", EIO, true},
    {"FullDiskThenNextWrite", ENOSPC, false},
    {"FullDiskThenClosing", ENOSPC, true},
};

INSTANTIATE_TEST_SUITE_P(Errors, PrefsDatabaseRefusedWrite, ::testing::ValuesIn(kRefusedWrites),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PrefsDatabase, WriteRefusedAgainOnRetryIsNoticedOnceAndSaidAtClose) {
    TempFolder folder;
    std::string log;
    {
        SqliteFaults faults;  // outlives the database: its last try at closing fails too
        PrefsDatabase db(folder.Path());
        // Writes fail from the first one on and do not recover, so nothing below can reach the
        // disk.
        faults.Fail(Call::Write, 1, ENOSPC, -1);
        testing::internal::CaptureStderr();
        db.Secure().SetInt("dia", 300);
        EXPECT_FALSE(db.TakeUnsavedNotice()) << "one refusal may pass";
        db.Secure().SetInt("daycheck", 2);
        // The second write is refused as well, so values are still waiting after a retry, and that
        // raises the notice. Taking it clears it, and the refusal of slo does not raise it again.
        EXPECT_TRUE(db.TakeUnsavedNotice());
        db.Secure().SetInt("slo", 1);
        EXPECT_FALSE(db.TakeUnsavedNotice()) << "said once";
        log = testing::internal::GetCapturedStderr();
        // A new capture starts here, so the log checked below holds only what closing the database
        // writes. Each of the three unsaved names must appear in it.
        testing::internal::CaptureStderr();
    }
    log = testing::internal::GetCapturedStderr();
    for (const char* name : {"dia", "daycheck", "slo"})
        EXPECT_NE(log.find(name), std::string::npos) << name << " in: " << log;
}

TEST(PrefsDatabase, RefusedDeleteOfEverythingGoesBeforeLaterWrites) {
    TempFolder folder;
    {
        PrefsDatabase db(folder.Path());
        db.Plain().SetInt("ach01", 1);
        SqliteFaults faults;
        // Two failing writes are enough for both the delete and the save after it to be refused.
        // Closing then finds both still waiting.
        faults.Fail(Call::Write, 1, EIO, 2);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(db.Plain().DeleteAll());
        EXPECT_FALSE(db.Plain().SetInt("Rate", 1)) << "waits behind the delete";
        testing::internal::GetCapturedStderr();
    }
    PrefsDatabase db(folder.Path());
    // The order matters: a delete carried out after the save would take Rate with it, and a
    // forgotten delete would leave ach01 behind.
    EXPECT_FALSE(db.Plain().HasKey("ach01"));
    EXPECT_EQ(db.Plain().GetInt("Rate"), 1);
}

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
    // The signal is checked as well, so a child that crashed for another reason does not pass for
    // a killed one.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child failed before it was killed";
    // A clean close removes this file, so finding it shows that the values below have to come back
    // through the log.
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

// The second case starts with the 16 bytes that open an SQLite file, followed by 4080 bytes of
// filler, 4096 in all. It passes a look at those first bytes and must still be refused. The length
// of 16 keeps the zero byte at the end of the header text.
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
    // The first database closes before the second opens, so the values have to come from the fresh
    // file.
    db.emplace(folder.Path());
    EXPECT_EQ(db->Secure().GetInt("dia"), 300);
    EXPECT_EQ(db->Plain().GetInt("Rate"), 1);
    // Still one file: the second start accepted the fresh database and did not set it aside as
    // well.
    EXPECT_EQ(folder.Matching("prefs.db.corrupt-").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsDatabaseGarbage, ::testing::ValuesIn(kGarbage),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PrefsDatabase, SecondGarbageFileGetsItsOwnName) {
    TempFolder folder;
    for (int i = 0; i < 2; ++i) {
        WriteBytes(folder / "prefs.db", "junk " + std::to_string(i) + std::string(600, '#'));
        testing::internal::CaptureStderr();
        // Closes at the end of each pass, so the next pass can write junk over the file it made.
        // The passes follow each other quickly, and the second name must still differ, or one file
        // would replace the other.
        PrefsDatabase db(folder.Path());
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(folder.Matching("prefs.db.corrupt-").size(), 2u);
}

TEST(PrefsDatabase, CreatesTheFolderAndUsesTheWriteAheadLog) {
    TempFolder folder;
    const auto nested = folder.Path() / "a" / "b";
    // Neither a nor b exists yet, so more than one level of folders has to be made.
    PrefsDatabase db(nested);
    EXPECT_TRUE(std::filesystem::exists(nested / "prefs.db"));
    // SQLite records the write-ahead mode in the database file, so a separate connection can ask
    // for it.
    EXPECT_EQ(RawDatabase(nested).Column("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST(PrefsDatabase, StoresKeepTheirOwnValues) {
    TempFolder folder;
    PrefsDatabase db(folder.Path());
    db.Plain().SetInt("dia", 1);
    db.Secure().SetInt("dia", 2);
    // The same name is used in both stores, so a delete that reached too far would also remove the
    // plain value.
    db.Secure().DeleteAll();
    EXPECT_EQ(db.Plain().GetInt("dia"), 1);
    EXPECT_FALSE(db.Secure().HasKey("dia"));
}

// saved/ holds a save as an earlier version of the game wrote it (names longer and shorter
// than a short-string buffer, every kind in both stores): it must read back as it was, and take
// new writes beside the old rows.
TEST(PrefsDatabase, SaveOfAnEarlierVersionReadsBackUnchanged) {
    TempFolder folder;
    // The test works on a copy, because opening and writing would change the stored sample.
    CopyFiles(PLINKROW_PREFS_SAVED_DIR, folder.Path());
    const std::string longText(300, 'x');
    // Run before and after the new writes. dia is left out because its value changes in between.
    const auto expectOld = [&](PrefsDatabase& db) {
        EXPECT_EQ(db.Plain().GetInt("warning"), 1);
        EXPECT_EQ(db.Plain().GetFloat("volume"), 0.75f);
        EXPECT_EQ(db.Plain().GetString("a plain text under a name longer than fifteen"),
                  "still plain");
        EXPECT_EQ(db.Secure().GetInt("gstage07"), -5);
        EXPECT_EQ(db.Secure().GetFloat("speed"), 2.5f);
        EXPECT_EQ(db.Secure().GetString("a secret text under a name longer than fifteen"),
                  longText);
    };
    {
        PrefsDatabase db(folder.Path());
        expectOld(db);
        EXPECT_EQ(db.Secure().GetInt("dia"), 1234);
        // The three secure values read in expectOld plus dia.
        EXPECT_EQ(db.Secure().Entries().size(), 4u);
        EXPECT_TRUE(db.Secure().SetInt("dia", 1240));
        EXPECT_TRUE(db.Secure().SetInt("a new key, longer than fifteen", 3));
    }
    PrefsDatabase db(folder.Path());
    expectOld(db);
    EXPECT_EQ(db.Secure().GetInt("dia"), 1240);
    EXPECT_EQ(db.Secure().GetInt("a new key, longer than fifteen"), 3);
}

TEST(PrefsDatabase, ClosingTheCurrentDatabaseLeavesNoneCurrent) {
    TempFolder folder;
    {
        PrefsDatabase db(folder.Path());
        PrefsDatabase::SetCurrent(&db);
        EXPECT_EQ(PrefsDatabase::Current(), &db);
    }
    // Closing must also clear the current pointer, or it would go on pointing at a destroyed
    // object.
    EXPECT_EQ(PrefsDatabase::Current(), nullptr);
}

}  // namespace
