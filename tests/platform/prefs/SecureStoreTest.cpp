/*
 * Checks how the secure store copes when its rows or its key file change underneath it, and what
 * its files reveal. Tests write through PrefsDatabase, alter raw rows or prefs.key, then open a
 * new PrefsDatabase and expect the caller's default, a message on stderr and the old rows still
 * stored. Capturing starts before the reopening, so messages from opening and from reading both
 * land in the log. Other tests search the files for clear text and compare two sealings of one
 * value.
 */
#include "platform/prefs/SecureStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/prefs/PrefsDatabase.h"
#include "tests/platform/prefs/PrefsTestSupport.h"

using engine::PrefsDatabase;

namespace {

// Writes one secure int and returns the key of the row it landed in.
std::string WriteAndFindRow(const TempFolder& folder, const char* key, int value) {
    PrefsDatabase db(folder.Path());
    // Row keys do not show the name they belong to, so the new row is found by comparing the key
    // sets around the write. The name must be new to this folder: overwriting an existing one adds
    // no row, and the size check below fails.
    const auto before = RawDatabase(folder.Path()).SecureRowKeys();
    db.Secure().SetInt(key, value);
    const auto after = RawDatabase(folder.Path()).SecureRowKeys();
    std::vector<std::string> added;
    // set_difference needs sorted ranges, which std::set provides.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(added));
    EXPECT_EQ(added.size(), 1u);
    // EXPECT_EQ lets the function continue after a failure, so front() needs this guard.
    return added.empty() ? std::string() : added.front();
}

// The label becomes part of the test name, so it must be unique and made of characters GoogleTest
// accepts there.
struct Damage {
    const char* label;
    std::function<void(std::string&)> apply;
};

// Each entry edits the sealed bytes in place, and XOR with a non-zero mask is certain to change
// the byte. Index 30 requires a sealed value of at least 31 bytes.
const Damage kDamages[] = {
    {"FlippedNonceByte", [](std::string& b) { b[0] ^= 0x01; }},
    {"FlippedCipherByte", [](std::string& b) { b[30] ^= 0x40; }},
    {"FlippedTagByte", [](std::string& b) { b.back() ^= 0x80; }},
    {"Truncated", [](std::string& b) { b.pop_back(); }},
    {"Emptied", [](std::string& b) { b.clear(); }},
    {"Extended", [](std::string& b) { b.push_back('\0'); }},
};

// GoogleTest builds a new fixture for each parameter, so every kind of damage starts with its own
// folder.
class SecureStoreDamage : public ::testing::TestWithParam<Damage> {
  protected:
    TempFolder m_folder;
};

TEST_P(SecureStoreDamage, DamagedValueReadsAsDefaultIsReportedOnceAndKept) {
    const std::string row = WriteAndFindRow(m_folder, "dia", 300);
    // This second, intact row shows that one damaged value does not spoil its neighbours.
    WriteAndFindRow(m_folder, "tf", 12);
    std::string sealed = RawDatabase(m_folder.Path()).SecureValue(row);
    GetParam().apply(sealed);
    RawDatabase(m_folder.Path()).SetSecureValue(row, sealed);

    testing::internal::CaptureStderr();
    std::optional<PrefsDatabase> db(std::in_place, m_folder.Path());
    // Three reads plus HasKey and Entries all meet the damaged row, yet the log may name it only
    // once.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(db->Secure().GetInt("dia", 0), 0);
    EXPECT_FALSE(db->Secure().HasKey("dia"));
    EXPECT_EQ(db->Secure().GetInt("tf"), 12);
    // Only the intact row is listed, although the table still has two.
    EXPECT_EQ(db->Secure().Entries().size(), 1u);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountOf(log, "'dia'"), 1) << log;
    EXPECT_EQ(RawDatabase(m_folder.Path()).SecureValue(row), sealed) << "the row must be kept";

    // Writing the key again replaces the damaged row.
    db->Secure().SetInt("dia", 301);
    // emplace destroys the old database before building the new one, so 301 has to come back from
    // the file.
    db.emplace(m_folder.Path());
    EXPECT_EQ(db->Secure().GetInt("dia"), 301);
    EXPECT_EQ(RawDatabase(m_folder.Path()).SecureRowKeys().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Damages, SecureStoreDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SecureStore, SwappedValuesReadAsDefaults) {
    TempFolder folder;
    const std::string diaRow = WriteAndFindRow(folder, "dia", 300);
    const std::string tfRow = WriteAndFindRow(folder, "tf", 12);
    {
        RawDatabase raw(folder.Path());
        // Both values are read before either is written. They stay undamaged and merely trade
        // places, so the defaults expected below show that a value must also belong to its row.
        const std::string dia = raw.SecureValue(diaRow);
        const std::string tf = raw.SecureValue(tfRow);
        raw.SetSecureValue(diaRow, tf);
        raw.SetSecureValue(tfRow, dia);
    }

    testing::internal::CaptureStderr();
    PrefsDatabase db(folder.Path());
    EXPECT_EQ(db.Secure().GetInt("dia", -1), -1);
    EXPECT_EQ(db.Secure().GetInt("tf", -1), -1);
    EXPECT_TRUE(db.Secure().Entries().empty());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountOf(log, "'dia'"), 1) << log;
    EXPECT_EQ(CountOf(log, "'tf'"), 1) << log;
    EXPECT_EQ(RawDatabase(folder.Path()).SecureRowKeys().size(), 2u);
}

TEST(SecureStore, FilesHoldNeitherNamesNorValuesInTheClear) {
    TempFolder folder;
    // SQLite can hold recent writes in the -wal file until a checkpoint, so both files are
    // searched.
    const auto fileBytes = [&] {
        return ReadBytes(folder / "prefs.db") + ReadBytes(folder / "prefs.db-wal");
    };
    const std::string intBytes("\x1D\x7C\x6B\x5A", 4);  // 0x5A6B7C1D, little-endian
    {
        PrefsDatabase db(folder.Path());
        db.Secure().SetString("zqsecretname", "xvsecretvalue");
        db.Secure().SetInt("zqsecretint", 0x5A6B7C1D);
        // The same kind of marker in the plain store shows the search does find clear text.
        db.Plain().SetString("zqplainname", "xvplainvalue");

        const std::string open = fileBytes();
        EXPECT_NE(open.find("zqplainname"), std::string::npos);
        EXPECT_NE(open.find("xvplainvalue"), std::string::npos);
        // This prefix is shared by both secret names, so one search covers the two.
        EXPECT_EQ(open.find("zqsecret"), std::string::npos);
        EXPECT_EQ(open.find("xvsecretvalue"), std::string::npos);
        EXPECT_EQ(open.find(intBytes), std::string::npos);
        // The same integer in decimal, in case it were stored as text.
        EXPECT_EQ(open.find("1516993565"), std::string::npos);
    }
    // Closing the last connection normally moves the log into the main file, so the search is
    // repeated on what remains.
    const std::string closed = fileBytes();
    EXPECT_NE(closed.find("xvplainvalue"), std::string::npos);
    EXPECT_EQ(closed.find("zqsecret"), std::string::npos);
    EXPECT_EQ(closed.find("xvsecretvalue"), std::string::npos);
    EXPECT_EQ(closed.find(intBytes), std::string::npos);
}

TEST(SecureStore, SameNameSealsDifferentlyEachWrite) {
    TempFolder folder;
    const std::string row = WriteAndFindRow(folder, "dia", 300);
    const std::string first = RawDatabase(folder.Path()).SecureValue(row);
    // The temporary database is closed at the end of this statement. The value is again 300, so
    // any difference comes from the sealing and not from the data.
    PrefsDatabase(folder.Path()).Secure().SetInt("dia", 300);
    EXPECT_NE(RawDatabase(folder.Path()).SecureValue(row), first);
}

TEST(SecureStore, MissingKeyFileSetsRowsAsideAndStartsANewKey) {
    TempFolder folder;
    {
        PrefsDatabase db(folder.Path());
        db.Secure().SetInt("dia", 300);
        db.Secure().SetInt("tf", 12);
        db.Plain().SetInt("warning", 1);
    }
    // Sorting by value lets this list be compared with the set-aside table without depending on
    // row order.
    const auto sealedBefore =
        RawDatabase(folder.Path()).Column("SELECT value FROM secure ORDER BY value");
    std::filesystem::remove(folder / "prefs.key");

    testing::internal::CaptureStderr();
    // Opening the database is what detects the missing key, so the capture surrounds just the
    // constructor.
    std::optional<PrefsDatabase> db(std::in_place, folder.Path());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("prefs.key is missing"), std::string::npos) << log;
    EXPECT_NE(log.find("secure_orphaned_"), std::string::npos) << log;
    EXPECT_FALSE(db->Secure().HasKey("dia"));
    EXPECT_EQ(db->Plain().GetInt("warning"), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.key"));

    const auto tables =
        RawDatabase(folder.Path())
            .Column("SELECT name FROM sqlite_master WHERE name LIKE 'secure_orphaned_%'");
    // ASSERT stops the test here, because front() below needs an element.
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_NE(log.find(tables.front()), std::string::npos) << "the message names the table";
    // A table name cannot be bound as a parameter, so it is quoted and joined into the SQL.
    EXPECT_EQ(RawDatabase(folder.Path())
                  .Column("SELECT value FROM \"" + tables.front() + "\" ORDER BY value"),
              sealedBefore);

    // The new key works and is kept; nothing is set aside again.
    db->Secure().SetInt("dia", 5);
    testing::internal::CaptureStderr();
    db.emplace(folder.Path());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(db->Secure().GetInt("dia"), 5);
    EXPECT_EQ(RawDatabase(folder.Path())
                  .Column("SELECT name FROM sqlite_master WHERE name LIKE 'secure_orphaned_%'")
                  .size(),
              1u);
}

TEST(SecureStore, KeyFromAnotherInstallOpensNothingAndKeepsRows) {
    TempFolder folder, other;
    PrefsDatabase(folder.Path()).Secure().SetInt("dia", 300);
    { PrefsDatabase makesItsOwnKey(other.Path()); }
    // Both folders already have a key file by now, so the copy needs overwrite_existing.
    std::filesystem::copy_file(other / "prefs.key", folder / "prefs.key",
                               std::filesystem::copy_options::overwrite_existing);

    testing::internal::CaptureStderr();
    PrefsDatabase db(folder.Path());
    EXPECT_EQ(db.Secure().GetInt("dia", 1), 1);
    // Names hash differently under another key, so only the count can be reported.
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountOf(log, "1 stored value(s) could not be read back"), 1) << log;
    // Unlike the missing-key case, the row stays in the secure table.
    EXPECT_EQ(RawDatabase(folder.Path()).SecureRowKeys().size(), 1u);
}

}  // namespace
