#pragma once
// Thin RAII layer over SQLite: one connection, prepared statements with bound values only.
// Statements never see text spliced from outside input.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Devserver {

class SqliteDb;

class SqliteStatement {
  public:
    SqliteStatement(SqliteDb& db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    SqliteStatement& Bind(int index, int64_t value);
    SqliteStatement& Bind(int index, std::string_view value);
    // One step: true while a row is available. Errors are logged and end the iteration.
    bool Step();
    // Runs to completion; false on error (a constraint violation included).
    bool Run();
    int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

  private:
    SqliteDb& db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
};

class SqliteDb {
  public:
    // Opens (creating when absent) the file; ok() is false when it cannot be opened.
    explicit SqliteDb(const std::string& path);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    bool ok() const { return db_ != nullptr; }
    // For schema and transaction statements without parameters.
    bool Exec(std::string_view sql);
    sqlite3* handle() const { return db_; }
    int64_t LastInsertId() const;
    int Changes() const;

  private:
    sqlite3* db_ = nullptr;
};

// Rolls back unless Commit() was called: a failed step leaves the file as it was.
class SqliteTransaction {
  public:
    explicit SqliteTransaction(SqliteDb& db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    bool Commit();

  private:
    SqliteDb& db_;
    bool open_ = false;
};

}  // namespace Devserver
