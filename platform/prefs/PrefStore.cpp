/*
 * Serves typed preferences from a masked in-memory map and passes changes on to a derived class
 * that writes the rows. Set and DeleteKey update memory first and then go through Write, which
 * retries older refused changes before attempting the new one. Whatever is refused again lands in
 * m_kept or stays flagged in m_keptEraseAll, so memory can be ahead of the database. Rows that
 * failed to load are tracked by row key, apart from the values, which are held by name.
 */
#include "platform/prefs/PrefStore.h"

#include "platform/prefs/PrefsSupport.h"

namespace engine {

namespace {

// Merges several lambdas into one callable, so std::visit picks by the type held and a variant
// type without a matching lambda fails to compile.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};

// Room for any row key the game uses, so that building one allocates nothing.
constexpr std::size_t kRowKeyRoom = 64;

}  // namespace

PrefStore::Cached PrefStore::ToCached(const PrefValue& value) {
    return std::visit(Overload{
                          [](std::int32_t v) { return Cached(ObscuredInt(v)); },
                          [](float v) { return Cached(ObscuredFloat(v)); },
                          [](const std::string& v) { return Cached(ObscuredString(v)); },
                      },
                      value);
}

PrefStore::PrefStore(std::string label) : m_label(std::move(label)) {
    m_rowKey.reserve(kRowKeyRoom);
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t def) const {
    const Cached* cached = Find(key);
    // get_if gives null when the key holds another type, so a text read as an int returns the
    // default and stays untouched.
    const auto* value = cached ? std::get_if<ObscuredInt>(cached) : nullptr;
    return value ? static_cast<int>(*value) : def;
}

float PrefStore::GetFloat(std::string_view key, float def) const {
    const Cached* cached = Find(key);
    const auto* value = cached ? std::get_if<ObscuredFloat>(cached) : nullptr;
    return value ? static_cast<float>(*value) : def;
}

std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
    const Cached* cached = Find(key);
    const auto* value = cached ? std::get_if<ObscuredString>(cached) : nullptr;
    return value ? static_cast<std::string>(*value) : std::string(def);
}

bool PrefStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

bool PrefStore::DeleteKey(std::string_view key) {
    // The delete is sent even when no value is held in memory, because an unreadable row exists
    // just on disk. Forgetting its m_unreadable entry also stops later reads from reporting it.
    RowKey(key, m_rowKey);
    if (const auto it = m_values.find(key); it != m_values.end()) m_values.erase(it);
    m_unreadable.erase(m_rowKey);
    return Write(m_rowKey, key, std::nullopt);
}

bool PrefStore::DeleteAll() {
    m_values.clear();
    m_unreadable.clear();
    // Every kept write is undone by this delete anyway.
    m_kept.clear();
    // Assigned rather than just set, so a delete that works now also clears one kept from an
    // earlier refusal.
    m_keptEraseAll = !EraseAllRows();
    return !m_keptEraseAll;
}

bool PrefStore::RetryKept() {
    // The full delete must run before the kept rows: done after them, it would wipe what they had
    // just written.
    if (m_keptEraseAll) {
        if (!EraseAllRows()) {
            m_stillFailing = true;
            return false;
        }
        m_keptEraseAll = false;
    }
    // A refused write is most often refused again: stop at the first, once said on stderr.
    while (!m_kept.empty()) {
        // Rows are retried in row-key order, not the order they were made. That is harmless, as
        // the map keeps one change per key, the newest.
        const auto it = m_kept.begin();
        const bool done = it->second.value ? WriteRow(it->first, it->second.name, *it->second.value)
                                           : EraseRow(it->first);
        if (!done) {
            m_stillFailing = true;
            return false;
        }
        m_kept.erase(it);
    }
    return true;
}

std::vector<std::string> PrefStore::KeptNames() const {
    std::vector<std::string> names;
    if (m_keptEraseAll) names.emplace_back("*");
    for (const auto& [rowKey, kept] : m_kept) names.push_back(kept.name);
    return names;
}

bool PrefStore::Write(const std::string& rowKey, std::string_view name,
                      std::optional<PrefValue> value) {
    m_kept.erase(rowKey);  // this write replaces a kept one of the same key
    // A refused row does not block others: with "a" still kept, "b" is tried anyway. A pending
    // delete of everything does block, since "b" written now would be erased when that delete
    // finally runs.
    const bool ahead = RetryKept() || !m_keptEraseAll;
    const bool done = ahead && (value ? WriteRow(rowKey, name, *value) : EraseRow(rowKey));
    // A kept entry without a value stands for a delete, which RetryKept turns into EraseRow.
    if (!done) m_kept.insert_or_assign(rowKey, Kept{std::string(name), std::move(value)});
    return done;
}

std::vector<PrefEntry> PrefStore::Entries() const {
    std::vector<PrefEntry> entries;
    entries.reserve(m_values.size());
    for (const auto& [name, cached] : m_values) {
        entries.emplace_back(
            name,
            std::visit(Overload{
                           [](const ObscuredInt& v) -> PrefValue { return std::int32_t{v}; },
                           [](const ObscuredFloat& v) -> PrefValue { return float{v}; },
                           [](const ObscuredString& v) -> PrefValue { return std::string(v); },
                       },
                       cached));
    }
    return entries;
}

void PrefStore::Adopt(std::string_view name, const PrefValue& value) {
    // A key already held keeps its node: setting a number again allocates nothing.
    if (const auto it = m_values.find(name); it != m_values.end()) {
        it->second = ToCached(value);
        return;
    }
    m_values.emplace(std::string(name), ToCached(value));
}

void PrefStore::Reject(std::string rowKey) {
    // False means not yet reported; Find flips it when the key is first asked for.
    m_unreadable.emplace(std::move(rowKey), false);
}

void PrefStore::FinishLoad() const {
    if (m_unreadable.empty()) return;
    Log(std::to_string(m_unreadable.size()) +
        " stored value(s) could not be read back (edited or damaged); they read as their "
        "defaults and stay in the file until the game writes them again");
}

void PrefStore::Log(std::string_view message) const {
    prefs_detail::Log(m_label + " store: " + std::string(message));
}

bool PrefStore::Set(std::string_view key, PrefValue value) {
    RowKey(key, m_rowKey);
    m_unreadable.erase(m_rowKey);
    // Memory changes before the database is tried, so reads see the new value even if the write is
    // refused. Adopt works from the value first because the next line moves it away.
    Adopt(key, value);
    return Write(m_rowKey, key, std::move(value));
}

const PrefStore::Cached* PrefStore::Find(std::string_view key) const {
    if (const auto it = m_values.find(key); it != m_values.end()) return &it->second;
    // With no bad rows, a miss ends here and no row key has to be built.
    if (m_unreadable.empty()) return nullptr;
    RowKey(key, m_rowKey);
    const auto bad = m_unreadable.find(m_rowKey);
    // The flag limits the message to one per key, however often the game reads it. Being mutable,
    // the map and m_rowKey can change in this const method, which is why even reads must stay on
    // one thread.
    if (bad != m_unreadable.end() && !bad->second) {
        bad->second = true;
        Log(std::string("'").append(key).append(
            "' could not be read back (edited or damaged); reading its default, the row is kept"));
    }
    return nullptr;
}

}  // namespace engine
