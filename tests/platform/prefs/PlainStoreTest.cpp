/*
 * Checks what the plain store does with a row whose kind and value no longer fit together. Each
 * case saves through the store, closes it, edits the row with raw SQL and opens the database
 * again. The bad row must read as absent and stay in the file until a new value replaces it.
 */
#include "platform/prefs/PlainStore.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/prefs/PrefsDatabase.h"
#include "tests/platform/prefs/PrefsTestSupport.h"

using engine::PrefsDatabase;

namespace {

struct EditCase {
    const char* label;
    const char* sql;  // applied to the row of "warning", stored as the int 1
};

// 1099511627776 is 2^40: it fits SQLite's 64-bit integers but not a 32-bit int.
const EditCase kEdits[] = {
    {"IntHoldingText", "UPDATE plain SET value = 'one' WHERE name = 'warning'"},
    {"IntOutOfRange", "UPDATE plain SET value = 1099511627776 WHERE name = 'warning'"},
    {"UnknownKind", "UPDATE plain SET kind = 9 WHERE name = 'warning'"},
    {"TextKindHoldingNumber", "UPDATE plain SET kind = 2 WHERE name = 'warning'"},
};

class PlainStoreEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(PlainStoreEdit, EditedRowReadsAsDefaultIsReportedOnceAndKept) {
    TempFolder folder;
    {
        PrefsDatabase db(folder.Path());
        db.Plain().SetInt("warning", 1);
        // This row is not edited, and shows that a bad row leaves its neighbours readable.
        db.Plain().SetInt("Rate", 1);
    }
    RawDatabase(folder.Path()).Run(GetParam().sql);

    testing::internal::CaptureStderr();
    std::optional<PrefsDatabase> db(std::in_place, folder.Path());
    EXPECT_EQ(db->Plain().GetInt("warning", 0), 0);
    EXPECT_EQ(db->Plain().GetString("warning", "d"), "d");
    EXPECT_FALSE(db->Plain().HasKey("warning"));
    EXPECT_EQ(db->Plain().GetInt("Rate"), 1);
    const std::string log = testing::internal::GetCapturedStderr();
    // The key was asked for three times above, yet its name may appear only once in the log.
    EXPECT_EQ(CountOf(log, "'warning'"), 1) << log;
    EXPECT_EQ(
        RawDatabase(folder.Path()).Column("SELECT name FROM plain WHERE name = 'warning'").size(),
        1u);

    db->Plain().SetInt("warning", 2);
    // emplace destroys the old database before it builds the new one, so the value comes from the
    // file.
    db.emplace(folder.Path());
    EXPECT_EQ(db->Plain().GetInt("warning"), 2);
}

INSTANTIATE_TEST_SUITE_P(Edits, PlainStoreEdit, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
