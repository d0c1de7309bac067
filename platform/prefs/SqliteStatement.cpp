/*
 * Wraps one SQLite prepared statement from compiling to finalizing. A query binds its parameters,
 * calls Step() until it returns false while reading the current row's columns in between, then
 * calls Reset() before the next use; a write binds and calls Run(), which resets by itself. The
 * error text belongs to the connection and not to the statement, so fetch it before another call
 * on the same connection replaces it.
 */
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <cstring>

#include "platform/prefs/SqliteError.h"

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    // Length -1 reads up to the terminating zero, and with a null tail pointer anything after the
    // first statement is ignored. On failure SQLite sets m_stmt to null, so throwing here leaks
    // nothing although the destructor will not run.
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        throw SqliteError(rc, std::string(sqlite3_errmsg(db)) + " (in: " + sql + ")");
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_stmt);
}

void SqliteStatement::Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // The text is copied before the buffer is freed, because the exception needs it
        // afterwards.
        std::string text = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        throw SqliteError(rc, text + " (in: " + sql + ")");
    }
}

void SqliteStatement::BindInt(int index, std::int64_t value) {
    sqlite3_bind_int64(m_stmt, index, value);
}

void SqliteStatement::BindDouble(int index, double value) {
    sqlite3_bind_double(m_stmt, index, value);
}

void SqliteStatement::BindText(int index, std::string_view value) {
    sqlite3_bind_text(m_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

void SqliteStatement::BindBlob(int index, std::span<const unsigned char> value) {
    sqlite3_bind_blob(m_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(m_stmt);
    m_failed = rc != SQLITE_ROW && rc != SQLITE_DONE;
    return rc == SQLITE_ROW;
}

bool SqliteStatement::Run() {
    const int rc = sqlite3_step(m_stmt);
    // A returned row counts as failure here, unlike in Step().
    m_failed = rc != SQLITE_DONE;
    // Resetting after a failed step reports that step's error again, so Error() still finds it.
    Reset();
    return !m_failed;
}

void SqliteStatement::Reset() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

std::string SqliteStatement::Error() const {
    return ErrorOf(sqlite3_db_handle(m_stmt));
}

void SqliteStatement::Throw(std::string_view context) const {
    sqlite3* db = sqlite3_db_handle(m_stmt);
    std::string message = context.empty() ? std::string() : std::string(context) + ": ";
    throw SqliteError(sqlite3_extended_errcode(db), message + ErrorOf(db));
}

std::string SqliteStatement::ErrorOf(sqlite3* db) {
    std::string message = sqlite3_errmsg(db);
    // The low byte is the primary code: SQLITE_IOERR_WRITE is 778, and 778 & 0xff gives 10,
    // SQLITE_IOERR.
    const int code = sqlite3_extended_errcode(db) & 0xff;
    if (const int error = sqlite3_system_errno(db);
        error != 0 && (code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_FULL)) {
        message += std::string(" (") + std::strerror(error) + ")";
    }
    return message;
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(m_stmt, column);
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(m_stmt, column);
}

std::string_view SqliteStatement::ColumnText(int column) const {
    // The text must be fetched before its size: the fetch may convert the value, and the byte
    // count then describes the converted text. A NULL column gives an empty view.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column))};
}

std::span<const unsigned char> SqliteStatement::ColumnBlob(int column) const {
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(m_stmt, column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column))};
}

}  // namespace engine
