#pragma once
// Thin RAII layer over SQLite: one connection, prepared statements with bound values only.
// Statements never see text spliced from outside input.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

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
    // Back to the start with no values bound, ready for the next use.
    void Reset();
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
    bool done_ = false;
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
    // Transaction control through statements prepared once.
    bool Begin();
    bool Commit();
    void Rollback();

  private:
    bool RunControl(std::unique_ptr<SqliteStatement>& slot, const char* sql);

    sqlite3* db_ = nullptr;
    std::unique_ptr<SqliteStatement> begin_, commit_, rollback_;
};

// Statements prepared once per text and kept for the connection's life. Use() hands one out and
// resets it when the handle goes, so no statement holds a read open between uses. One user at a time
// (the owner's lock).
class SqliteStatementCache {
  public:
    explicit SqliteStatementCache(SqliteDb& db) : db_(db) {}

    class Handle {
      public:
        explicit Handle(SqliteStatement& s) : s_(&s) {}
        ~Handle() { s_->Reset(); }
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        SqliteStatement* operator->() const { return s_; }
        SqliteStatement& operator*() const { return *s_; }

      private:
        SqliteStatement* s_;
    };
    Handle Use(std::string_view sql);

  private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    SqliteDb& db_;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>, TextHash, std::equal_to<>> statements_;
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
