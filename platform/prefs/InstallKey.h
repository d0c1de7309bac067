#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

/// The enciphered store's 32-byte key: random per install, kept in a file of its own (mode
/// 0600) beside the database. Never built into the program. Wiped from memory when destroyed.
class InstallKey {
  public:
    static constexpr std::size_t kSize = 32;

    /// What a read of the key file found (below).
    struct Found;

    /// The system calls the key file is read with. Tests point them at versions that fail on
    /// purpose, as SQLite's own file layer lets its calls be swapped.
    struct SystemCalls {
        int (*open)(const char* path, int flags);
        ssize_t (*read)(int fd, void* data, std::size_t size);
    };
    /// The calls in use; the real ones unless a test swapped them.
    static SystemCalls& Calls();

    /// Reads the key file and changes nothing (but for making a readable key owner-only).
    /// Throws std::system_error naming the file when it exists but cannot be opened or read:
    /// that is an I/O error, worth another try, never a reason to give the key up.
    static Found Read(const std::filesystem::path& path);
    /// Moves a key file of the wrong size aside (never deleted) and says so on stderr.
    static void SetAside(const std::filesystem::path& path, std::uintmax_t size);
    /// Read, and a file of the wrong size set aside: the key, or nullopt when there is none.
    static std::optional<InstallKey> Load(const std::filesystem::path& path);
    /// Makes a fresh random key and writes it to `path` atomically with mode 0600: the file
    /// appears whole or not at all, and an existing key file is never replaced (if one
    /// appears meanwhile, that key is returned). Throws std::runtime_error on I/O failure.
    static InstallKey Create(const std::filesystem::path& path);
    /// Removes the temporary files ("<path>.new-<pid>") that a start killed while creating the
    /// key left behind. A file whose process still runs is left to it.
    static void RemoveLeftovers(const std::filesystem::path& path);

    InstallKey(InstallKey&&) = default;
    InstallKey& operator=(InstallKey&&) = default;
    ~InstallKey();

    /// The key bytes.
    const std::array<unsigned char, kSize>& Bytes() const { return m_bytes; }

  private:
    InstallKey() = default;

    std::array<unsigned char, kSize> m_bytes{};
};

/// At most one of the two is set; neither means there is no key file.
struct InstallKey::Found {
    std::optional<InstallKey> key;
    /// The size of a file that cannot be a key (damage, not a read error).
    std::optional<std::uintmax_t> wrongSize;
};

}  // namespace engine
