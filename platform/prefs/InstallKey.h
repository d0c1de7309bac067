#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>

namespace engine {

/// The enciphered store's 32-byte key: random per install, kept in a file of its own (mode
/// 0600) beside the database. Never built into the program. Wiped from memory when destroyed.
class InstallKey {
  public:
    static constexpr std::size_t kSize = 32;

    /// Reads the key file. No file: nullopt. A file of the wrong size is moved aside (never
    /// deleted), said on stderr, and reads as no key. Throws std::runtime_error when the file
    /// exists but cannot be read.
    static std::optional<InstallKey> Load(const std::filesystem::path& path);
    /// Makes a fresh random key and writes it to `path` atomically with mode 0600: the file
    /// appears whole or not at all, and an existing key file is never replaced (if one
    /// appears meanwhile, that key is returned). Throws std::runtime_error on I/O failure.
    static InstallKey Create(const std::filesystem::path& path);

    InstallKey(InstallKey&&) = default;
    InstallKey& operator=(InstallKey&&) = default;
    ~InstallKey();

    /// The key bytes.
    const std::array<unsigned char, kSize>& Bytes() const { return m_bytes; }

  private:
    InstallKey() = default;

    std::array<unsigned char, kSize> m_bytes{};
};

}  // namespace engine
