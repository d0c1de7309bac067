#include "platform/prefs/PrefStore.h"

#include "platform/prefs/PrefsSupport.h"

namespace engine {

namespace {

template <class... F>
struct Overload : F... {
    using F::operator()...;
};

}  // namespace

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t def) const {
    const Cached* cached = Find(key);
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
    const std::string rowKey = RowKey(key);
    if (const auto it = m_values.find(key); it != m_values.end()) m_values.erase(it);
    m_unreadable.erase(rowKey);
    return EraseRow(rowKey);
}

bool PrefStore::DeleteAll() {
    m_values.clear();
    m_unreadable.clear();
    return EraseAllRows();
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

void PrefStore::Adopt(std::string name, const PrefValue& value) {
    Cached cached = std::visit(Overload{
                                   [](std::int32_t v) { return Cached(ObscuredInt(v)); },
                                   [](float v) { return Cached(ObscuredFloat(v)); },
                                   [](const std::string& v) { return Cached(ObscuredString(v)); },
                               },
                               value);
    m_values.insert_or_assign(std::move(name), std::move(cached));
}

void PrefStore::Reject(std::string rowKey) {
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
    const std::string rowKey = RowKey(key);
    const bool saved = WriteRow(rowKey, key, value);
    m_unreadable.erase(rowKey);
    Adopt(std::string(key), value);
    return saved;
}

const PrefStore::Cached* PrefStore::Find(std::string_view key) const {
    if (const auto it = m_values.find(key); it != m_values.end()) return &it->second;
    if (m_unreadable.empty()) return nullptr;
    const auto bad = m_unreadable.find(RowKey(key));
    if (bad != m_unreadable.end() && !bad->second) {
        bad->second = true;
        Log("'" + std::string(key) +
            "' could not be read back (edited or damaged); reading its default, the row is kept");
    }
    return nullptr;
}

}  // namespace engine
