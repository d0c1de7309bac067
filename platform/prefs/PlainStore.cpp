/*
 * Stores preferences as readable rows of name, kind and value in SQLite. The constructor prepares
 * the write statements, then reads the table once, handing good rows to the base class through
 * Adopt and bad ones through Reject. Afterwards the base class calls the row methods here for
 * writes and deletes; each logs a failure and returns false, so the base class can keep the change
 * for later.
 */
#include "platform/prefs/PlainStore.h"

#include <sqlite3.h>

#include <limits>
#include <optional>

namespace engine {

namespace {

// A row as written by WriteRow, or nothing when it was edited into something else.
std::optional<PrefValue> ReadValue(const SqliteStatement& row) {
    // Taken before the value is fetched, because SQLite leaves a column's type undefined once a
    // getter has converted it.
    const int type = row.ColumnType(2);
    switch (row.ColumnInt(1)) {
        case 0: {
            const std::int64_t value = row.ColumnInt(2);
            // SQLite integers have 64 bits, so an edited 2147483648 is rejected here rather than
            // wrapped to a negative number.
            if (type != SQLITE_INTEGER || value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max()) {
                return std::nullopt;
            }
            return static_cast<std::int32_t>(value);
        }
        case 1:
            // SQLite cannot hold NaN as a number and stores it as NULL.
            if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
            // An integer is accepted too, so a value edited to 3 still reads as 3.0.
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
            return static_cast<float>(row.ColumnDouble(2));
        case 2:
            if (type != SQLITE_TEXT) return std::nullopt;
            return std::string(row.ColumnText(2));
        default:
            return std::nullopt;
    }
}

}  // namespace

PlainStore::PlainStore(sqlite3* db)
    : PrefStore("plain"),
      m_upsert(db, "INSERT OR REPLACE INTO plain(name, kind, value) VALUES(?, ?, ?)"),
      m_erase(db, "DELETE FROM plain WHERE name = ?"),
      m_eraseAll(db, "DELETE FROM plain") {
    SqliteStatement rows(db, "SELECT name, kind, value FROM plain");
    while (rows.Step()) {
        std::string name(rows.ColumnText(0));
        if (auto value = ReadValue(rows)) {
            Adopt(std::move(name), *value);
        } else {
            // The name can stand in for the row key because RowKey copies it unchanged in this
            // store.
            Reject(std::move(name));
        }
    }
    // Step() returning false means either the end or an error; without this check, a broken read
    // would pass for a short table.
    if (rows.Failed()) rows.Throw("cannot read the plain store");
    FinishLoad();
}

bool PlainStore::WriteRow(const std::string& rowKey, std::string_view, const PrefValue& value) {
    m_upsert.BindText(1, rowKey);
    // The variant index is the kind that ReadValue switches on, so reordering PrefValue's
    // alternatives would change the meaning of rows already on disk.
    m_upsert.BindInt(2, static_cast<std::int64_t>(value.index()));
    if (const auto* i = std::get_if<std::int32_t>(&value)) m_upsert.BindInt(3, *i);
    if (const auto* f = std::get_if<float>(&value)) m_upsert.BindDouble(3, *f);
    if (const auto* s = std::get_if<std::string>(&value)) m_upsert.BindText(3, *s);
    if (m_upsert.Run()) return true;
    Log("could not save '" + rowKey + "': " + m_upsert.Error());
    return false;
}

bool PlainStore::EraseRow(const std::string& rowKey) {
    m_erase.BindText(1, rowKey);
    if (m_erase.Run()) return true;
    Log("could not delete '" + rowKey + "': " + m_erase.Error());
    return false;
}

bool PlainStore::EraseAllRows() {
    if (m_eraseAll.Run()) return true;
    Log("could not delete all values: " + m_eraseAll.Error());
    return false;
}

}  // namespace engine
