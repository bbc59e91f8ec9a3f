/*
 * Wraps one SQLite connection, its prepared statements and a transaction guard, with SQLite errors
 * coming back as false. A statement is bound, stepped row by row or run to its end, then Reset
 * before reuse. A failed bind is remembered and makes the following Step or Run return false. The
 * transaction guard rolls back on destruction unless Commit was called.
 */
#include "devserver/Sqlite.h"

#include <sqlite3.h>

#include <string>

#include "platform/engine/Log.h"

namespace Devserver {

SqliteDb::SqliteDb(const std::string& path) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(
        path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails; it carries the message and must
        // still be closed. Without memory for one it is null, hence sqlite3_errstr.
        Engine::Log::Error(std::string("cannot open player file ") + path + ": " +
                           (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        sqlite3_close(db);
        return;
    }
    db_ = db;
    sqlite3_busy_timeout(db_, 2000);
}

SqliteDb::~SqliteDb() {
    // Statements go first: sqlite3_close refuses with SQLITE_BUSY while one is unfinalized,
    // leaving the connection open.
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    sqlite3_close(db_);
}

bool SqliteDb::RunControl(std::unique_ptr<SqliteStatement>& slot, const char* sql) {
    if (!db_) return false;
    if (!slot) slot = std::make_unique<SqliteStatement>(*this, sql);
    const bool ok = slot->Run();
    // Only after `ok` is taken, since Reset clears the failure flag.
    slot->Reset();
    return ok;
}

bool SqliteDb::Begin() {
    // IMMEDIATE takes the write lock up front, so a competing writer fails Begin after the busy
    // timeout rather than a write midway.
    return RunControl(begin_, "BEGIN IMMEDIATE");
}

bool SqliteDb::Commit() {
    return RunControl(commit_, "COMMIT");
}

void SqliteDb::Rollback() {
    RunControl(rollback_, "ROLLBACK");
}

bool SqliteDb::Exec(std::string_view sql) {
    if (!db_) return false;
    char* error = nullptr;
    // sqlite3_exec needs a terminating null, which a string_view does not promise.
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        Engine::Log::Error(std::string("sqlite: ") + (error ? error : "unknown error"));
        sqlite3_free(error);
        return false;
    }
    return true;
}

int64_t SqliteDb::LastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

int SqliteDb::Changes() const {
    return sqlite3_changes(db_);
}

SqliteStatement::SqliteStatement(SqliteDb& db, std::string_view sql) : db_(db) {
    if (!db.ok()) return;
    if (sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
        SQLITE_OK) {
        Engine::Log::Error(std::string("sqlite prepare: ") + sqlite3_errmsg(db.handle()));
        stmt_ = nullptr;
    }
}

void SqliteStatement::Reset() {
    if (!stmt_) return;
    sqlite3_reset(stmt_);
    // sqlite3_reset alone keeps the old bindings, which would leak into the next use.
    sqlite3_clear_bindings(stmt_);
    failed_ = false;
    done_ = false;
}

SqliteStatementCache::Handle SqliteStatementCache::Use(std::string_view sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end())
        it = statements_.emplace(std::string(sql), std::make_unique<SqliteStatement>(db_, sql)).first;
    return Handle(*it->second);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    if (stmt_ && sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) failed_ = true;
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before Step.
    if (stmt_ && sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                                   SQLITE_TRANSIENT) != SQLITE_OK)
        failed_ = true;
    return *this;
}

bool SqliteStatement::Step() {
    // Never stepped past its end: SQLite would start the statement over.
    if (!stmt_ || failed_ || done_) return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    // Set for the end and for errors alike; Run tells them apart by `failed_`.
    done_ = true;
    if (rc != SQLITE_DONE) {
        failed_ = true;
        Engine::Log::Error(std::string("sqlite step: ") + sqlite3_errmsg(db_.handle()));
    }
    return false;
}

bool SqliteStatement::Run() {
    while (Step()) {
    }
    return stmt_ && !failed_;
}

int64_t SqliteStatement::Int(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string SqliteStatement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (!text) return {};
    // Taking the byte count keeps text with embedded nulls whole.
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

SqliteTransaction::SqliteTransaction(SqliteDb& db) : db_(db) {
    open_ = db_.Begin();
}

SqliteTransaction::~SqliteTransaction() {
    if (open_) db_.Rollback();
}

bool SqliteTransaction::Commit() {
    if (!open_) return false;
    // Cleared first, so the destructor does not roll back again and a second Commit returns false.
    open_ = false;
    if (db_.Commit()) return true;
    db_.Rollback();  // a failed commit leaves the transaction open
    return false;
}

}  // namespace Devserver
