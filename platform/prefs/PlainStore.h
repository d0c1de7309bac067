#pragma once

#include "platform/prefs/PrefStore.h"
#include "platform/prefs/SqliteStatement.h"

namespace engine {

/// The plain preference store: one row per key in table `plain` (name, kind, value), readable
/// with any SQLite tool. For flags that need no protection. Owned by PrefsDatabase.
class PlainStore final : public PrefStore {
  public:
    /// Prepares its statements on `db` (whose table must exist) and loads every row. Throws
    /// SqliteError when the table cannot be read.
    explicit PlainStore(sqlite3* db);

  private:
    void RowKey(std::string_view name, std::string& out) const override { out.assign(name); }
    bool WriteRow(const std::string& rowKey, std::string_view name,
                  const PrefValue& value) override;
    bool EraseRow(const std::string& rowKey) override;
    bool EraseAllRows() override;

    SqliteStatement m_upsert;
    SqliteStatement m_erase;
    SqliteStatement m_eraseAll;
};

}  // namespace engine
