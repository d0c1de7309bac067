#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A failed SQLite call, with SQLite's primary result code so callers can tell a file that is
/// not a database (SQLITE_NOTADB, SQLITE_CORRUPT) from other failures.
class SqliteError : public std::runtime_error {
  public:
    /// `code` is SQLite's result code (extended codes are reduced to the primary one).
    SqliteError(int code, const std::string& message)
        : std::runtime_error(message), m_code(code & 0xff) {}
    /// The primary result code, e.g. SQLITE_NOTADB.
    int Code() const { return m_code; }

  private:
    int m_code;
};

}  // namespace engine
