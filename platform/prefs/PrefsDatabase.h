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
/// Opening reads everything before it changes anything, and never deletes anything. A read that
/// fails (the database or the key file cannot be opened or read, or the integrity check stumbles
/// on an I/O error) is tried again a few times; if it keeps failing, the start ends with an
/// error naming the file, and nothing was changed. Only damage is repaired: a database file
/// that every try finds corrupt, though all of its bytes read back, is moved aside to
/// "prefs.db.corrupt-<time>" and a new one started; a key file of the wrong size is moved aside;
/// if the key is gone while sealed rows exist, those rows are moved to a table
/// "secure_orphaned_<time>" and a new key is made. Each is said on stderr.
///
/// A write the database refuses is kept, in memory, and tried again before the next write of
/// its store and when the database closes (see PrefStore).
/// Main thread only; not copyable.
class PrefsDatabase {
  public:
    /// The database file's name inside the folder.
    static constexpr const char* kFileName = "prefs.db";
    /// The key file's name inside the folder.
    static constexpr const char* kKeyFileName = "prefs.key";

    /// How often a start tries to read the files before it gives up.
    static constexpr int kReadAttempts = 4;

    /// Opens or creates the database in `folder` (created if missing) and loads both stores.
    /// Throws std::runtime_error when the folder, the database or the key file cannot be used.
    explicit PrefsDatabase(const std::filesystem::path& folder);
    /// Tries the kept writes a last time, says on stderr what could not be saved, and closes
    /// the database; if it is the current one, there is no current one afterwards.
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    /// The store for values that need no protection.
    PlainStore& Plain() { return *m_plain; }
    /// The enciphered store.
    SecureStore& Secure() { return *m_secure; }
    /// The folder holding the files.
    const std::filesystem::path& Folder() const { return m_folder; }

    /// Tries every write the database refused again; true when none is left unsaved.
    bool RetryKeptWrites();
    /// True once: at the first call after a refused write failed again when it was tried
    /// again. The game then tells the player that progress could not be saved.
    bool TakeUnsavedNotice();

    /// Makes `database` (or none, with nullptr) the one Prefs and SecurePrefs use.
    static void SetCurrent(PrefsDatabase* database);
    /// The database Prefs and SecurePrefs use, or nullptr.
    static PrefsDatabase* Current();

  private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    using Handle = std::unique_ptr<sqlite3, Closer>;

    static Handle OpenChecked(const std::filesystem::path& file);
    /// One try at a start: reads the database and the key, then repairs a missing or damaged
    /// key. Throws SqliteError or std::system_error when a read fails.
    void Start();
    /// Drops what a failed try opened.
    void Close();

    std::filesystem::path m_folder;
    Handle m_db;
    std::unique_ptr<PlainStore> m_plain;
    std::unique_ptr<SecureStore> m_secure;
    bool m_noticeGiven = false;
};

}  // namespace engine
