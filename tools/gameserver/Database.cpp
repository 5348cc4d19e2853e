/*
 * Wraps SQLite so that callers prepare, bind, step and read, and see failures as DatabaseError.
 * The connection owns the compiled statements in its cache; a Statement only borrows one and hands
 * it back reset. Two live Statements for the same SQL text would therefore share one cursor and
 * one set of bindings, so the first must go out of scope before that text is prepared again.
 */
#include "tools/gameserver/Database.h"

#include <sqlite3.h>

namespace Tools::GameServer {

Statement::Statement(Database& database, sqlite3_stmt* statement) : database_(database), statement_(statement) {}

Statement::~Statement() {
    // A statement that has been stepped refuses new bindings until it is reset. The reset keeps
    // the old values, so they are cleared separately; otherwise a parameter left unbound by the
    // next user would silently reuse them.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

Statement& Statement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) {
        database_.Fail("bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's view may end
    // before the statement is stepped.
    if (sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        database_.Fail("bind");
    }
    return *this;
}

bool Statement::Step() {
    int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result != SQLITE_DONE) {
        database_.Fail("step");
    }
    return false;
}

void Statement::Run() {
    while (Step()) {
    }
}

int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string Statement::Text(int column) const {
    // A NULL column reads as an empty string. The text is fetched before its byte count, so the
    // count belongs to the converted text, and using it keeps embedded zero bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

Database::Database(const std::string& path) {
    // NOMUTEX turns off SQLite's own locking of the connection, which relies on a single thread
    // using it.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // A failed open can still leave a handle, which has to be closed here because the
        // destructor does not run when the constructor throws. The message is copied first, as it
        // belongs to the handle.
        sqlite3_close(db_);
        throw DatabaseError("cannot open the data file " + path + ": " + message);
    }
    sqlite3_busy_timeout(db_, 2000);
    try {
        // WAL keeps every commit durable across a crash of the process; NORMAL skips the fsync
        // of each commit (a power cut may lose the last ones, never corrupt the file).
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

Database::~Database() {
    for (auto& [sql, statement] : statements_) {
        // Finalizing comes first: sqlite3_close refuses to close a connection that still has
        // statements.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db_);
}

Statement Database::Prepare(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                               &statement, nullptr) != SQLITE_OK) {
            // Fail throws, so a statement that did not compile never enters the cache.
            Fail("prepare");
        }
        it = statements_.emplace(sql, statement).first;
    }
    return Statement(*this, it->second);
}

void Database::Execute(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw DatabaseError("storage: " + message);
    }
}

int64_t Database::Changes() const {
    return sqlite3_changes64(db_);
}

void Database::Fail(const std::string& what) const {
    throw DatabaseError("storage " + what + ": " + sqlite3_errmsg(db_));
}

} // namespace Tools::GameServer
