/*
 * Checks the static facades SecurePrefs and Prefs, which forward to whichever PrefsDatabase was
 * last made current. Without one, reads give the caller's default and writes vanish with little
 * noise; with one, each facade reaches its own store. The current database is process-wide state,
 * so each test sets it at the start.
 */
#include "platform/prefs/StoreFacade.h"

#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/SecurePrefs.h"
#include "tests/platform/prefs/PrefsTestSupport.h"

using engine::Prefs;
using engine::PrefsDatabase;
using engine::SecurePrefs;

namespace {

TEST(StoreFacade, WithoutDatabaseReadsDefaultsAndDropsWritesQuietly) {
    PrefsDatabase::SetCurrent(nullptr);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        SecurePrefs::SetInt("dia", 300);
        SecurePrefs::SetFloat("boost", 1.0f);
        SecurePrefs::SetString("name", "x");
        SecurePrefs::DeleteKey("dia");
        Prefs::SetInt("warning", 1);
        Prefs::DeleteAll();
    }
    EXPECT_EQ(SecurePrefs::GetInt("dia", 7), 7);
    EXPECT_EQ(SecurePrefs::GetFloat("boost", 2.0f), 2.0f);
    EXPECT_EQ(SecurePrefs::GetString("name", "d"), "d");
    EXPECT_FALSE(SecurePrefs::HasKey("dia"));
    EXPECT_EQ(Prefs::GetInt("warning", 0), 0);
    const std::string log = testing::internal::GetCapturedStderr();
    // One message or none is accepted, although the loop makes twelve SecurePrefs calls. The next
    // search includes "[prefs] " because "Prefs:" alone would also match inside "SecurePrefs:".
    EXPECT_LE(CountOf(log, "SecurePrefs:"), 1) << log;
    EXPECT_LE(CountOf(log, "[prefs] Prefs:"), 1) << log;
}

TEST(StoreFacade, RoutesToTheCurrentDatabase) {
    TempFolder folder;
    PrefsDatabase db(folder.Path());
    PrefsDatabase::SetCurrent(&db);

    SecurePrefs::SetInt("dia", 300);
    SecurePrefs::SetFloat("boost", 1.5f);
    SecurePrefs::SetString("name", "n");
    Prefs::SetInt("warning", 1);
    EXPECT_EQ(db.Secure().GetInt("dia"), 300);
    EXPECT_EQ(db.Secure().GetFloat("boost"), 1.5f);
    EXPECT_EQ(db.Secure().GetString("name"), "n");
    EXPECT_EQ(db.Plain().GetInt("warning"), 1);
    EXPECT_FALSE(db.Plain().HasKey("dia")) << "the facades reach different stores";
    EXPECT_TRUE(SecurePrefs::HasKey("dia"));
    EXPECT_EQ(Prefs::GetInt("warning", 0), 1);

    SecurePrefs::DeleteKey("dia");
    EXPECT_EQ(SecurePrefs::GetInt("dia", -1), -1);
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("warning"));
    // SetCurrent was given the address of a local object, so it is cleared before db is destroyed.
    PrefsDatabase::SetCurrent(nullptr);
}

}  // namespace
