#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One prepared SQL statement, kept for the life of its owner so that writes never re-parse
/// SQL. The connection must outlive it. Not thread-safe.
class SqliteStatement {
  public:
    /// Prepares `sql` on `db`; throws SqliteError when it does not compile (or the file turns out
    /// not to be a database).
    SqliteStatement(sqlite3* db, const char* sql);
    /// Finalizes the statement; its connection must still be open.
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// Runs `sql` (several statements allowed) on `db`; throws SqliteError on failure.
    static void Exec(sqlite3* db, const char* sql);

    // Parameters are 1-based. Texts and blobs are not copied: keep them alive until Run() or
    // Reset().
    /// Binds an integer parameter.
    void BindInt(int index, std::int64_t value);
    /// Binds a floating-point parameter (SQLite stores NaN as NULL).
    void BindDouble(int index, double value);
    /// Binds a text parameter without copying it.
    void BindText(int index, std::string_view value);
    /// Binds a blob parameter without copying it.
    void BindBlob(int index, std::span<const unsigned char> value);

    /// Steps once; true while a row is ready to read. At the end or on failure it returns false:
    /// Failed() tells which.
    bool Step();
    /// Runs a statement that returns no rows, then resets it and drops its bindings.
    /// Returns false on failure (Error() says why).
    bool Run();
    /// Makes the statement ready to run again and drops its bindings.
    void Reset();
    /// True when the last Step() or Run() stopped on an error.
    bool Failed() const { return m_failed; }
    /// SQLite's message for the connection's last error.
    std::string Error() const;
    /// Throws SqliteError with the connection's last error code and message, after `context`
    /// when one is given.
    [[noreturn]] void Throw(std::string_view context = {}) const;
    /// SQLite's message for `db`'s last error, with the system's own words when a system call
    /// failed ("disk I/O error (Input/output error)").
    static std::string ErrorOf(sqlite3* db);

    /// The storage class of a column of the current row (SQLITE_INTEGER, SQLITE_TEXT...).
    int ColumnType(int column) const;
    /// A column of the current row as an integer.
    std::int64_t ColumnInt(int column) const;
    /// A column of the current row as a double.
    double ColumnDouble(int column) const;
    /// A column of the current row as text; valid until the next step.
    std::string_view ColumnText(int column) const;
    /// A column of the current row as bytes; valid until the next step.
    std::span<const unsigned char> ColumnBlob(int column) const;

  private:
    sqlite3_stmt* m_stmt = nullptr;
    bool m_failed = false;
};

}  // namespace engine
