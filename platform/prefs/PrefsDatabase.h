#pragma once

#include <filesystem>
#include <memory>

#include "platform/prefs/PlainStore.h"
#include "platform/prefs/SecureStore.h"

struct sqlite3;

namespace engine {

/// The preference database: one SQLite file "prefs.db" in a folder, holding the plain and the
/// enciphered store, with the enciphered store's key in "prefs.key" beside it. WAL journal and
/// synchronous=FULL, each write its own transaction: once a Set returns, a crash or kill -9
/// does not lose it.
///
/// Opening never deletes anything: a file that is not a database is moved aside to
/// "prefs.db.corrupt-<time>"; if the key file is gone while sealed rows exist, those rows are
/// moved to a table "secure_orphaned_<time>" and a new key is made. Both are said on stderr.
/// Main thread only; not copyable.
class PrefsDatabase {
  public:
    /// The database file's name inside the folder.
    static constexpr const char* kFileName = "prefs.db";
    /// The key file's name inside the folder.
    static constexpr const char* kKeyFileName = "prefs.key";

    /// Opens or creates the database in `folder` (created if missing) and loads both stores.
    /// Throws std::runtime_error when the folder, the database or the key file cannot be used.
    explicit PrefsDatabase(const std::filesystem::path& folder);
    /// Closes the database; if it is the current one, there is no current one afterwards.
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    /// The store for values that need no protection.
    PlainStore& Plain() { return m_plain; }
    /// The enciphered store.
    SecureStore& Secure() { return m_secure; }
    /// The folder holding the files.
    const std::filesystem::path& Folder() const { return m_folder; }

    /// Makes `database` (or none, with nullptr) the one Prefs and SecurePrefs use.
    static void SetCurrent(PrefsDatabase* database);
    /// The database Prefs and SecurePrefs use, or nullptr.
    static PrefsDatabase* Current();

  private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    using Handle = std::unique_ptr<sqlite3, Closer>;

    static Handle Open(const std::filesystem::path& file);
    static Handle OpenOnce(const std::filesystem::path& file);
    static InstallKey LoadOrMakeKey(const std::filesystem::path& folder, sqlite3* db);

    std::filesystem::path m_folder;
    Handle m_db;
    PlainStore m_plain;
    SecureStore m_secure;
};

}  // namespace engine
