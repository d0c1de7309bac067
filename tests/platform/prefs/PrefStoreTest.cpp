/*
 * Runs one set of tests against both the plain and the secure store through their shared PrefStore
 * interface. The test parameter picks the store, and Set and GetLike pass a PrefValue to the call
 * that fits its type. Reopen closes the database and opens it again on the same folder, so the
 * tests can check what the running session answers as well as what was saved.
 */
#include "platform/prefs/PrefStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/prefs/PrefsDatabase.h"
#include "tests/platform/prefs/PrefsTestSupport.h"

using engine::PrefEntry;
using engine::PrefsDatabase;
using engine::PrefStore;
using engine::PrefValue;

namespace {

enum class Kind { Plain, Secure };

// Behaviour both stores share, run against each.
class PrefStoreTest : public ::testing::TestWithParam<Kind> {
  protected:
    PrefStoreTest() { Reopen(); }

    PrefStore& Store() {
        // The two stores are different classes, and the conditional operator needs one common
        // type, hence the casts to the base.
        return GetParam() == Kind::Plain ? static_cast<PrefStore&>(m_db->Plain())
                                         : static_cast<PrefStore&>(m_db->Secure());
    }
    void Reopen() {
        // The old database has to close first. Without this line make_unique would open the second
        // one while the first was still open, since the assignment comes after the construction.
        m_db.reset();
        m_db = std::make_unique<PrefsDatabase>(m_folder.Path());
    }

    void Set(const std::string& key, const PrefValue& value) {
        bool saved = false;
        // A variant holds one type at a time, so at most one of these three tests matches. If the
        // store refuses the value, saved stays false and the check below names the key.
        if (const auto* i = std::get_if<std::int32_t>(&value)) saved = Store().SetInt(key, *i);
        if (const auto* f = std::get_if<float>(&value)) saved = Store().SetFloat(key, *f);
        if (const auto* s = std::get_if<std::string>(&value)) saved = Store().SetString(key, *s);
        EXPECT_TRUE(saved) << key;
    }
    // Reads `key` with the getter of `value`'s type.
    PrefValue GetLike(const std::string& key, const PrefValue& value) {
        // The index follows the order of types in PrefValue: 0 is the int, 1 the float, and the
        // rest is the string. The defaults given here do not occur in kValues, so a lost value
        // cannot pass for a stored one.
        switch (value.index()) {
            case 0:
                return Store().GetInt(key, -7);
            case 1:
                return Store().GetFloat(key, -7.0f);
            default:
                return Store().GetString(key, "default");
        }
    }

    // Declared before m_db and therefore destroyed after it, so the database closes while its
    // folder object still exists.
    TempFolder m_folder;
    std::unique_ptr<PrefsDatabase> m_db;
};

// Floats compare bit for bit, except that any NaN matches any NaN (the plain store keeps NaN
// but not its payload).
bool SameValue(const PrefValue& a, const PrefValue& b) {
    const auto* fa = std::get_if<float>(&a);
    const auto* fb = std::get_if<float>(&b);
    // With == alone, -0.0 would match 0.0 and a lost sign would go unnoticed, while NaN would not
    // even match itself.
    if (fa && fb) {
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb) ||
               (std::isnan(*fa) && std::isnan(*fb));
    }
    return a == b;
}

// Holds values at the edges of each type. The string with a zero byte is built with its length of
// 3, because without it the text would end after the first letter.
const std::vector<PrefEntry> kValues = {
    {"dia", std::int32_t{300}},
    {"min", std::int32_t{INT_MIN}},
    {"max", std::int32_t{INT_MAX}},
    {"zero", std::int32_t{0}},
    {"half", 0.5f},
    {"negzero", -0.0f},
    {"inf", std::numeric_limits<float>::infinity()},
    {"nan", std::numeric_limits<float>::quiet_NaN()},
    {"tiny", std::numeric_limits<float>::denorm_min()},
    {"empty", std::string()},
    {"hangul", std::string("\xEC\x84\xA0\xEB\xB0\x95")},
    {"nul", std::string("a\0b", 3)},
    {"long", std::string(5000, 'x')},
    {"", std::int32_t{1}},
    {"day03 with spaces/and'quotes\"", std::int32_t{3}},
};

TEST_P(PrefStoreTest, ValuesSurviveReopening) {
    for (const auto& [key, value] : kValues) Set(key, value);
    // The first pass reads in the session that wrote the values, the second after a reopening.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [key, value] : kValues) {
            SCOPED_TRACE(key);
            EXPECT_TRUE(Store().HasKey(key));
            EXPECT_TRUE(SameValue(GetLike(key, value), value));
        }
        Reopen();
    }
}

TEST_P(PrefStoreTest, AbsentKeyGivesTheDefault) {
    EXPECT_FALSE(Store().HasKey("gstage01"));
    EXPECT_EQ(Store().GetInt("gstage01", 1), 1);
    EXPECT_EQ(Store().GetInt("gstage01"), 0);
    EXPECT_EQ(Store().GetFloat("x", 2.5f), 2.5f);
    EXPECT_EQ(Store().GetString("x"), "");
    EXPECT_EQ(Store().GetString("x", "fallback"), "fallback");
}

TEST_P(PrefStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
    // The same five in three types: a getter that converted would return 5 where the default is
    // expected.
    const PrefValue stored[] = {std::int32_t{5}, 5.0f, std::string("5")};
    for (const PrefValue& value : stored) {
        // Each turn writes another type under the same key, so the new value must replace the old
        // one together with its type.
        Set("k", value);
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(value.index());
            EXPECT_EQ(Store().GetInt("k", -1), value.index() == 0 ? 5 : -1);
            EXPECT_EQ(Store().GetFloat("k", -1.0f), value.index() == 1 ? 5.0f : -1.0f);
            EXPECT_EQ(Store().GetString("k", "none"), value.index() == 2 ? "5" : "none");
            Reopen();
        }
    }
}

TEST_P(PrefStoreTest, DeletionsPersist) {
    Store().SetInt("day01", 1);
    Store().SetInt("day02", 2);
    Store().SetString("name", "x");
    EXPECT_TRUE(Store().DeleteKey("day01"));
    // Deleting a key that was never set counts as success.
    EXPECT_TRUE(Store().DeleteKey("never-set"));
    Reopen();
    EXPECT_FALSE(Store().HasKey("day01"));
    EXPECT_EQ(Store().GetInt("day02"), 2);

    EXPECT_TRUE(Store().DeleteAll());
    EXPECT_TRUE(Store().Entries().empty());
    Reopen();
    // Checked again after reopening, because an empty list in the session does not prove that the
    // rows have left the file.
    EXPECT_TRUE(Store().Entries().empty());
    EXPECT_FALSE(Store().HasKey("day02"));
}

TEST_P(PrefStoreTest, EntriesListEveryValueSortedByName) {
    Store().SetInt("tf05", 40);
    Store().SetString("b", "text");
    Store().SetFloat("a", 1.25f);
    // The second write replaces the 40, so the list holds three entries and not four.
    Store().SetInt("tf05", 41);
    const std::vector<PrefEntry> expected = {
        {"a", 1.25f}, {"b", std::string("text")}, {"tf05", std::int32_t{41}}};
    EXPECT_EQ(Store().Entries(), expected);
    Reopen();  // the secure store recovers its names from the sealed values
    EXPECT_EQ(Store().Entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(BothStores, PrefStoreTest, ::testing::Values(Kind::Plain, Kind::Secure),
                         [](const auto& info) {
                             return info.param == Kind::Plain ? "Plain" : "Secure";
                         });

}  // namespace
