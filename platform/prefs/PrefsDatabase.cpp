#include "platform/prefs/PrefsDatabase.h"

#include <sodium.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/prefs/PrefsSupport.h"
#include "platform/prefs/SqliteError.h"
#include "platform/prefs/SqliteMemory.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

PrefsDatabase* g_current = nullptr;

// Runs before anything else of the database: the folder must exist, libsodium be started and
// SQLite given its allocator (which it takes only before its first use; without it, SQLite
// works the same but calls malloc at every statement run).
const fs::path& Prepare(const fs::path& folder) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    SqliteMemory::Install();
    fs::create_directories(folder);
    return folder;
}

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS plain(name TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS secure(name BLOB PRIMARY KEY, value BLOB NOT NULL);";

std::string QueryText(sqlite3* db, const char* sql) {
    SqliteStatement query(db, sql);
    std::string result = query.Step() ? std::string(query.ColumnText(0)) : std::string();
    if (query.Failed()) query.Throw();
    return result;
}

std::int64_t CountSecureRows(sqlite3* db) {
    SqliteStatement count(db, "SELECT count(*) FROM secure");
    const std::int64_t rows = count.Step() ? count.ColumnInt(0) : 0;
    if (count.Failed()) count.Throw();
    return rows;
}

// Damage is what no second try can mend; anything else (an I/O error, a busy or locked file)
// may pass.
bool IsDamage(const SqliteError& error) {
    return error.Code() == SQLITE_CORRUPT || error.Code() == SQLITE_NOTADB;
}

// Empty when every byte of `file` reads back through SQLite's own file layer (the one the
// integrity check read it with), else what failed.
std::string ReadBackError(const fs::path& file) {
    if (!fs::exists(file)) return {};
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> db(raw, &sqlite3_close_v2);
    sqlite3_file* handle = nullptr;
    if (rc != SQLITE_OK ||
        sqlite3_file_control(raw, "main", SQLITE_FCNTL_FILE_POINTER, &handle) != SQLITE_OK ||
        handle == nullptr || handle->pMethods == nullptr) {
        return "cannot open " + file.string() + " to read it back";
    }
    sqlite3_int64 size = 0;
    if (handle->pMethods->xFileSize(handle, &size) != SQLITE_OK)
        return "cannot tell the size of " + file.string();
    std::vector<unsigned char> buffer(64 * 1024);
    for (sqlite3_int64 at = 0; at < size;) {
        const int n = static_cast<int>(std::min<sqlite3_int64>(size - at, buffer.size()));
        errno = 0;
        if (handle->pMethods->xRead(handle, buffer.data(), n, at) != SQLITE_OK) {
            const int error = errno;
            return "cannot read " + file.string() + " at byte " + std::to_string(at) +
                   (error ? std::string(": ") + std::strerror(error) : std::string());
        }
        at += n;
    }
    return {};
}

// The pause before try `attempt` (from 2): 50, 100, 200 ms.
void PauseBefore(int attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25 << (attempt - 1)));
}

bool TableExists(sqlite3* db, const std::string& name) {
    SqliteStatement query(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    query.BindText(1, name);
    return query.Step();
}

// Keeps sealed rows whose key is lost in a table of their own, in one transaction, so that a new
// key never overwrites them. Returns the table's name.
std::string SetSecureRowsAside(sqlite3* db) {
    std::string stamp = prefs_detail::TimeStamp();
    stamp[8] = '_';
    const std::string base = "secure_orphaned_" + stamp;
    std::string table = base;
    for (int n = 2; TableExists(db, table); ++n) table = base + "_" + std::to_string(n);

    const std::string sql = "BEGIN IMMEDIATE; CREATE TABLE \"" + table +
                            "\" AS SELECT * FROM secure; DELETE FROM secure; COMMIT;";
    try {
        SqliteStatement::Exec(db, sql.c_str());
    } catch (const SqliteError&) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return table;
}

}  // namespace

void PrefsDatabase::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

PrefsDatabase::PrefsDatabase(const fs::path& folder) : m_folder(Prepare(folder)) {
    InstallKey::RemoveLeftovers(folder / kKeyFileName);
    const fs::path file = folder / kFileName;
    bool damagedEachTime = true;
    std::string lastError;
    for (int attempt = 1; attempt <= kReadAttempts; ++attempt) {
        if (attempt > 1) PauseBefore(attempt);
        try {
            Start();
            return;
        } catch (const SqliteError& error) {
            damagedEachTime = damagedEachTime && IsDamage(error);
            lastError = file.string() + ": " + error.what();
        } catch (const std::system_error& error) {
            damagedEachTime = false;
            lastError = error.what();
        }
        Close();
    }
    // A file that reads back whole but never checks out is damaged; one that cannot be read
    // is not ours to judge, and stays as it is.
    std::string unreadable;
    for (const char* suffix : {"", "-wal"}) {
        if (unreadable.empty()) unreadable = ReadBackError(file.string() + suffix);
    }
    if (!damagedEachTime || !unreadable.empty()) {
        throw std::runtime_error(
            "the saves cannot be read: " + lastError +
            (unreadable.empty() ? std::string() : "; " + unreadable) + " (" +
            std::to_string(kReadAttempts) +
            " tries); nothing was changed. Check the disk, then start the game again.");
    }
    // Keep the damaged file (and its journal) for whoever wants to look at it.
    const fs::path aside = prefs_detail::MoveAside(file, {"-wal", "-shm"});
    prefs_detail::Log(file.string() + " is not a readable database (" + lastError +
                      "); it was moved to " + aside.string() + " and a new one started");
    Start();
}

PrefsDatabase::~PrefsDatabase() {
    if (g_current == this) g_current = nullptr;
    if (RetryKeptWrites()) return;
    std::string names;
    for (const PrefStore* store :
         {static_cast<PrefStore*>(m_plain.get()), static_cast<PrefStore*>(m_secure.get())}) {
        for (const std::string& name : store->KeptNames())
            names += (names.empty() ? "" : ", ") + name;
    }
    prefs_detail::Log("these values could not be saved and are lost when the game closes: " +
                      names);
}

void PrefsDatabase::Start() {
    const fs::path file = m_folder / kFileName;
    const fs::path keyFile = m_folder / kKeyFileName;
    m_db = OpenChecked(file);
    m_plain = std::make_unique<PlainStore>(m_db.get());
    InstallKey::Found found = InstallKey::Read(keyFile);
    if (found.key) {
        m_secure = std::make_unique<SecureStore>(m_db.get(), *found.key);
        return;
    }
    const std::int64_t orphans = CountSecureRows(m_db.get());

    // Everything is read: from here on the start repairs what is missing or damaged.
    if (found.wrongSize) InstallKey::SetAside(keyFile, *found.wrongSize);
    if (orphans > 0) {
        // Without the key these rows can never be opened again; keep them rather than
        // overwrite.
        const std::string table = SetSecureRowsAside(m_db.get());
        prefs_detail::Log("the key file " + keyFile.string() +
                          " is missing: " + std::to_string(orphans) +
                          " enciphered value(s) can no longer be opened and were moved to table " +
                          table + " of " + file.string() +
                          " (nothing was deleted); a new key is made, the secure store starts "
                          "empty");
    }
    m_secure = std::make_unique<SecureStore>(m_db.get(), InstallKey::Create(keyFile));
}

void PrefsDatabase::Close() {
    m_secure.reset();
    m_plain.reset();
    m_db.reset();
}

bool PrefsDatabase::RetryKeptWrites() {
    const bool plain = !m_plain || m_plain->RetryKept();
    const bool secure = !m_secure || m_secure->RetryKept();
    return plain && secure;
}

bool PrefsDatabase::TakeUnsavedNotice() {
    if (m_noticeGiven) return false;
    m_noticeGiven = (m_plain && m_plain->StillFailing()) || (m_secure && m_secure->StillFailing());
    return m_noticeGiven;
}

void PrefsDatabase::SetCurrent(PrefsDatabase* database) {
    g_current = database;
}

PrefsDatabase* PrefsDatabase::Current() {
    return g_current;
}

PrefsDatabase::Handle PrefsDatabase::OpenChecked(const fs::path& file) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Handle db(raw);
    if (rc != SQLITE_OK) {
        throw SqliteError(rc, "cannot open it: " + (raw ? SqliteStatement::ErrorOf(raw)
                                                        : std::string(sqlite3_errstr(rc))));
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), 5000);
    const std::string mode = QueryText(db.get(), "PRAGMA journal_mode=WAL");
    if (mode != "wal") {
        prefs_detail::Log(file.string() + ": WAL journal unavailable, using '" + mode + "'");
    }
    SqliteStatement::Exec(db.get(), "PRAGMA synchronous=FULL");
    const std::string check = QueryText(db.get(), "PRAGMA quick_check");
    if (check != "ok") throw SqliteError(SQLITE_CORRUPT, "integrity check: " + check);
    SqliteStatement::Exec(db.get(), kSchema);
    return db;
}

}  // namespace engine
