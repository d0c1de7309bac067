/*
 * Helpers that let tests of the preferences code work on real files. A temporary folder holds
 * prefs.db and its key file, a second SQLite connection reads and rewrites rows underneath the
 * store, and a hook makes reads of the key fail on demand. Tests usually create the folder first,
 * open a PrefsDatabase in it and then look at the same file through RawDatabase. The folder has to
 * outlive those connections, because its destructor deletes whatever is inside.
 */
#pragma once

#include <errno.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/prefs/InstallKey.h"
#include "platform/prefs/PrefsDatabase.h"

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder() {
        // mkdtemp overwrites the trailing X characters in place, so the pattern must be a writable
        // buffer ending in them; afterwards the string holds the real path.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "prefs-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempFolder() {
        // Passing an error_code makes remove_all report trouble there instead of throwing, since
        // an exception leaving a destructor would end the test process.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // Two copies would share one path, and the first to die would delete the folder under the
    // other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const char* name) const { return m_path / name; }

    // Names of the entries of the folder that start with `prefix`.
    std::vector<std::filesystem::path> Matching(const std::string& prefix) const {
        std::vector<std::filesystem::path> found;
        // The iteration order is unspecified, so callers must not rely on the order of the result.
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
            if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
        }
        return found;
    }

  private:
    std::filesystem::path m_path;
};

// A file that cannot be opened gives an empty string, which lets callers read a write-ahead log
// that may not exist.
inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream closes at the end of the statement, so the bytes are in the file on return.
inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The search resumes one character after each match, so overlapping matches count: "aa" occurs
// twice in "aaa".
inline int CountOf(const std::string& text, const std::string& what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// A second connection to prefs.db, to look at and tamper with rows the way an editor would.
class RawDatabase {
  public:
    explicit RawDatabase(const std::filesystem::path& folder) {
        const auto file = folder / engine::PrefsDatabase::kFileName;
        // Without SQLITE_OPEN_CREATE a missing database is an error instead of a new empty file,
        // so a PrefsDatabase must have created it first.
        if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + file.string());
        }
    }
    ~RawDatabase() { sqlite3_close(m_db); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // The first column of every row `sql` returns, as bytes.
    std::vector<std::string> Column(const std::string& sql,
                                    const std::vector<std::string>& params = {}) const {
        sqlite3_stmt* stmt = Prepare(sql, params);
        std::vector<std::string> values;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
            // SQLite returns a null pointer for NULL and for an empty blob, and both become an
            // empty string. The explicit length keeps zero bytes inside the value, and the copy is
            // needed because the next step invalidates the pointer.
            values.emplace_back(data ? data : "", sqlite3_column_bytes(stmt, 0));
        }
        sqlite3_finalize(stmt);
        return values;
    }

    // Runs `sql`, binding each parameter as a blob.
    void Run(const std::string& sql, const std::vector<std::string>& params = {}) {
        sqlite3_stmt* stmt = Prepare(sql, params);
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        // Only SQLITE_DONE passes, so a statement that yields a row throws too. The statement is
        // finalized before this check and therefore does not leak.
        if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(m_db));
    }

    std::set<std::string> SecureRowKeys() const {
        const auto keys = Column("SELECT name FROM secure");
        return {keys.begin(), keys.end()};
    }
    // An absent row and an empty value both come back as an empty string.
    std::string SecureValue(const std::string& rowKey) const {
        const auto values = Column("SELECT value FROM secure WHERE name = ?", {rowKey});
        return values.empty() ? std::string() : values.front();
    }
    // An UPDATE that matches no row still succeeds, so a wrong row key changes nothing and raises
    // no error.
    void SetSecureValue(const std::string& rowKey, const std::string& sealed) {
        Run("UPDATE secure SET value = ? WHERE name = ?", {sealed, rowKey});
    }

  private:
    // The caller owns the returned statement and must finalize it.
    sqlite3_stmt* Prepare(const std::string& sql, const std::vector<std::string>& params) const {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(m_db));
        }
        for (std::size_t i = 0; i < params.size(); ++i) {
            // SQLite numbers parameters from 1, so params[0] goes to index 1. In SQLite a blob
            // never equals a text value, so comparing a column with a parameter finds only values
            // stored as blobs.
            sqlite3_bind_blob(stmt, static_cast<int>(i + 1), params[i].data(),
                              static_cast<int>(params[i].size()), SQLITE_TRANSIENT);
        }
        return stmt;
    }

    sqlite3* m_db = nullptr;
};

// While it lives, reads of the key file fail: the next `times` of them (negative: every one)
// with `error`. The rest reach the real read.
class KeyReadFaults {
  public:
    // The call table is copied before the hook goes in, and s_real is set before Read can be
    // called. Use one object at a time: a nested one would save Read as the real call, which would
    // then call itself once s_left is 0.
    explicit KeyReadFaults(int times, int error = EIO) : m_saved(engine::InstallKey::Calls()) {
        s_left = times;
        s_error = error;
        s_real = m_saved.read;
        engine::InstallKey::Calls().read = &Read;
    }
    ~KeyReadFaults() { engine::InstallKey::Calls() = m_saved; }
    KeyReadFaults(const KeyReadFaults&) = delete;
    KeyReadFaults& operator=(const KeyReadFaults&) = delete;

  private:
    static ssize_t Read(int fd, void* data, std::size_t size) {
        if (s_left == 0) return s_real(fd, data, size);
        // With times = 2 the counter goes 2, 1, 0 over two failing reads and the third reaches
        // s_real. A negative count is not changed, so it never runs out.
        if (s_left > 0) --s_left;
        errno = s_error;
        return -1;
    }

    // The hook is a plain function pointer with no object behind it, so its state has to be
    // static.
    static inline int s_left = 0;
    static inline int s_error = 0;
    static inline ssize_t (*s_real)(int, void*, std::size_t) = nullptr;
    engine::InstallKey::SystemCalls m_saved;
};

// Every file of a folder, by name, with its bytes.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    // The map sorts by name, so two snapshots can be compared whatever order the folder was listed
    // in.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
}

// Copies every file of `from` into `to`.
inline void CopyFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The target folder must already exist, and files there under other names are left alone.
    for (const auto& entry : std::filesystem::directory_iterator(from))
        std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}
