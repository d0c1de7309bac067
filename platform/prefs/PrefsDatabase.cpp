#include "platform/prefs/PrefsDatabase.h"

#include <sodium.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "platform/prefs/PrefsSupport.h"
#include "platform/prefs/SqliteError.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

PrefsDatabase* g_current = nullptr;

// Runs before anything else of the database: the folder must exist and libsodium be started.
const fs::path& Prepare(const fs::path& folder) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    fs::create_directories(folder);
    return folder;
}

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS plain(name TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS secure(name BLOB PRIMARY KEY, value BLOB NOT NULL);";

std::string QueryText(sqlite3* db, const char* sql) {
    SqliteStatement query(db, sql);
    std::string result = query.Step() ? std::string(query.ColumnText(0)) : std::string();
    if (query.Failed()) throw SqliteError(sqlite3_errcode(db), sqlite3_errmsg(db));
    return result;
}

std::int64_t CountSecureRows(sqlite3* db) {
    SqliteStatement count(db, "SELECT count(*) FROM secure");
    return count.Step() ? count.ColumnInt(0) : 0;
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

PrefsDatabase::PrefsDatabase(const fs::path& folder)
    : m_folder(Prepare(folder)),
      m_db(Open(folder / kFileName)),
      m_plain(m_db.get()),
      m_secure(m_db.get(), LoadOrMakeKey(folder, m_db.get())) {}

PrefsDatabase::~PrefsDatabase() {
    if (g_current == this) g_current = nullptr;
}

void PrefsDatabase::SetCurrent(PrefsDatabase* database) {
    g_current = database;
}

PrefsDatabase* PrefsDatabase::Current() {
    return g_current;
}

PrefsDatabase::Handle PrefsDatabase::Open(const fs::path& file) {
    try {
        return OpenOnce(file);
    } catch (const SqliteError& error) {
        if (error.Code() != SQLITE_NOTADB && error.Code() != SQLITE_CORRUPT) throw;
        // Keep the damaged file (and its journal) for whoever wants to look at it.
        const fs::path aside = prefs_detail::MoveAside(file, {"-wal", "-shm"});
        prefs_detail::Log(file.string() + " is not a readable database (" + error.what() +
                          "); it was moved to " + aside.string() + " and a new one started");
        return OpenOnce(file);
    }
}

PrefsDatabase::Handle PrefsDatabase::OpenOnce(const fs::path& file) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Handle db(raw);
    if (rc != SQLITE_OK) {
        throw SqliteError(rc, "cannot open " + file.string() + ": " +
                                  (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
    }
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

InstallKey PrefsDatabase::LoadOrMakeKey(const fs::path& folder, sqlite3* db) {
    const fs::path keyFile = folder / kKeyFileName;
    if (auto key = InstallKey::Load(keyFile)) return std::move(*key);

    const std::int64_t orphans = CountSecureRows(db);
    if (orphans == 0) return InstallKey::Create(keyFile);
    // Without the key these rows can never be opened again; keep them rather than overwrite.
    const std::string table = SetSecureRowsAside(db);
    InstallKey key = InstallKey::Create(keyFile);
    prefs_detail::Log("the key file " + keyFile.string() +
                      " is missing: " + std::to_string(orphans) +
                      " enciphered value(s) can no longer be opened and were moved to table " +
                      table + " of " + (folder / kFileName).string() +
                      " (nothing was deleted); a new key was made, the secure store starts empty");
    return key;
}

}  // namespace engine
