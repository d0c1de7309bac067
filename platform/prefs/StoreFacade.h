#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PrefStore;

/// Which store of the current PrefsDatabase a facade reaches.
enum class PrefsStoreKind { Plain, Secure };

/// Static access for game code to one store of PrefsDatabase::Current(). With no current
/// database nothing crashes: reads give the default, HasKey is false, and writes are dropped
/// with one line in the debug log (once per facade). Main thread only.
template <PrefsStoreKind Kind>
class StoreFacade {
  public:
    /// The int under `key`, or `def`.
    static std::int32_t GetInt(std::string_view key, std::int32_t def = 0);
    /// Saves an int under `key`.
    static void SetInt(std::string_view key, std::int32_t value);
    /// The float under `key`, or `def`.
    static float GetFloat(std::string_view key, float def = 0.0f);
    /// Saves a float under `key`.
    static void SetFloat(std::string_view key, float value);
    /// The text under `key`, or `def`.
    static std::string GetString(std::string_view key, std::string_view def = {});
    /// Saves a text under `key`.
    static void SetString(std::string_view key, std::string_view value);
    /// True when `key` holds a readable value.
    static bool HasKey(std::string_view key);
    /// Removes `key`.
    static void DeleteKey(std::string_view key);
    /// Removes every key of this store.
    static void DeleteAll();

  private:
    static PrefStore* Store();
    static PrefStore* StoreForWrite(std::string_view key);
};

extern template class StoreFacade<PrefsStoreKind::Plain>;
extern template class StoreFacade<PrefsStoreKind::Secure>;

}  // namespace engine
