#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/obscured/ObscuredFloat.h"
#include "platform/obscured/ObscuredInt.h"
#include "platform/obscured/ObscuredString.h"
#include "platform/prefs/PrefValue.h"

namespace engine {

/// Typed preference values by text key. Every value is held in memory (masked) after the store
/// loads, so reads never touch the database; each write goes straight to the database as a
/// transaction of its own. A key read as another type than it was written gives the default.
/// Rows that do not read back are kept on disk, read as absent and are reported once.
///
/// A write the database refuses (a full disk, an I/O error) is not dropped: the new value stays
/// in memory and the write is kept and tried again before the next write or delete of this
/// store, and at RetryKept() (the database calls it when it closes). A newer write of the same
/// key replaces the kept one; a kept delete of everything goes before any later write.
/// PlainStore and SecureStore decide how a row is laid out. Main thread only.
class PrefStore {
  public:
    virtual ~PrefStore() = default;
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    /// The int stored under `key`, or `def` when absent, unreadable or not an int.
    std::int32_t GetInt(std::string_view key, std::int32_t def = 0) const;
    /// The float stored under `key`, or `def` when absent, unreadable or not a float.
    float GetFloat(std::string_view key, float def = 0.0f) const;
    /// The text stored under `key`, or `def` when absent, unreadable or not a text.
    std::string GetString(std::string_view key, std::string_view def = {}) const;

    // Setters save at once. They return false when the database refused the write (said on
    // stderr); the value is still kept in memory, and the write is kept to be tried again.
    /// Stores an int under `key`, replacing any value of any type.
    bool SetInt(std::string_view key, std::int32_t value) { return Set(key, value); }
    /// Stores a float under `key`, replacing any value of any type.
    bool SetFloat(std::string_view key, float value) { return Set(key, value); }
    /// Stores a text under `key`, replacing any value of any type.
    bool SetString(std::string_view key, std::string_view value) {
        return Set(key, std::string(value));
    }

    /// True when `key` holds a readable value of any type.
    bool HasKey(std::string_view key) const;
    /// Removes `key` (even an unreadable row); false when the database refused.
    bool DeleteKey(std::string_view key);
    /// Removes every row of this store; false when the database refused.
    bool DeleteAll();
    /// Every readable (name, value) pair, sorted by name; for the debug dump.
    std::vector<PrefEntry> Entries() const;

    /// Tries the kept writes again, in order, up to the first that fails; true when none is
    /// left.
    bool RetryKept();
    /// True once a kept write has failed again when it was tried again.
    bool StillFailing() const { return m_stillFailing; }
    /// The names of the values whose writes are kept ("*" for a delete of everything).
    std::vector<std::string> KeptNames() const;

  protected:
    /// `label` names the store in log lines ("plain", "secure").
    explicit PrefStore(std::string label);

    /// Puts the database key of the row that holds `name` in `out`, reusing its room.
    virtual void RowKey(std::string_view name, std::string& out) const = 0;
    /// Inserts or replaces one row; false (after saying why on stderr) when it failed.
    virtual bool WriteRow(const std::string& rowKey, std::string_view name,
                          const PrefValue& value) = 0;
    /// Deletes one row; false (after saying why) when it failed.
    virtual bool EraseRow(const std::string& rowKey) = 0;
    /// Deletes every row; false (after saying why) when it failed.
    virtual bool EraseAllRows() = 0;

    /// A row that read back (while loading), or a value just set: replaces the value held.
    void Adopt(std::string_view name, const PrefValue& value);
    /// While loading: a row that did not read back; it stays on disk and reads as absent.
    void Reject(std::string rowKey);
    /// After loading: says how many rows did not read back.
    void FinishLoad() const;
    /// Says "[prefs] <label> store: <message>" on stderr.
    void Log(std::string_view message) const;

  private:
    using Cached = std::variant<ObscuredInt, ObscuredFloat, ObscuredString>;

    // A write the database refused, by row key: the value to write, or none for a delete.
    struct Kept {
        std::string name;
        std::optional<PrefValue> value;
    };

    static Cached ToCached(const PrefValue& value);
    bool Set(std::string_view key, PrefValue value);
    /// Writes or deletes one row now, or, when that fails or a delete of everything is still
    /// kept ahead of it, keeps it. False when it was kept.
    bool Write(const std::string& rowKey, std::string_view name, std::optional<PrefValue> value);
    const Cached* Find(std::string_view key) const;

    std::string m_label;
    // The row key of the call in progress (no call of the store nests another), kept so that a
    // write in play builds no new text.
    mutable std::string m_rowKey;
    std::map<std::string, Cached, std::less<>> m_values;
    // Row key of each row that did not read back -> already reported.
    mutable std::map<std::string, bool, std::less<>> m_unreadable;
    std::map<std::string, Kept> m_kept;
    bool m_keptEraseAll = false;
    bool m_stillFailing = false;
};

}  // namespace engine
