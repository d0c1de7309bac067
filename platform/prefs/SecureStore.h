#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/prefs/InstallKey.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/SqliteStatement.h"

namespace engine {

/// The enciphered preference store, in table `secure` (name, value). A row's name is a keyed
/// hash of the key name; its value is sealed with XChaCha20-Poly1305 under a key derived from
/// the install key, with the row's name as associated data, so an edited, truncated or swapped
/// value fails to open. The sealed text also carries the key name, which lets the store list
/// its own entries. Owned by PrefsDatabase.
class SecureStore final : public PrefStore {
  public:
    /// Derives its keys from `installKey`, prepares its statements on `db` (whose table must
    /// exist) and opens every row. Throws SqliteError when the table cannot be read.
    SecureStore(sqlite3* db, const InstallKey& installKey);
    /// Wipes the derived keys.
    ~SecureStore() override;

  private:
    struct Opened {
        std::string name;
        PrefValue value;
    };

    void RowKey(std::string_view name, std::string& out) const override;
    bool WriteRow(const std::string& rowKey, std::string_view name,
                  const PrefValue& value) override;
    bool EraseRow(const std::string& rowKey) override;
    bool EraseAllRows() override;

    /// The sealed row value, in m_sealed (valid until the next Seal).
    std::span<const unsigned char> Seal(const std::string& rowKey, std::string_view name,
                                        const PrefValue& value);
    std::optional<Opened> Open(std::string_view rowKey,
                               std::span<const unsigned char> sealed) const;

    std::array<unsigned char, InstallKey::kSize> m_nameKey{};
    std::array<unsigned char, InstallKey::kSize> m_sealKey{};
    SqliteStatement m_upsert;
    SqliteStatement m_erase;
    SqliteStatement m_eraseAll;
    // Kept between writes so that sealing a value allocates nothing; the payload is wiped after
    // each use.
    std::vector<unsigned char> m_payload;
    std::vector<unsigned char> m_sealed;
};

}  // namespace engine
