#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Tools::GameServer {

// A failure of the storage itself (a full disk, a damaged file): the request fails with 500 and
// its transaction is rolled back.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Database;

// One prepared statement in use: values are bound by position (from 1), never spliced into the
// SQL text. Resets the statement and clears its bindings when it goes out of scope.
class Statement {
public:
    Statement(Database& database, sqlite3_stmt* statement);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, std::string_view value);
    // Steps once: true while a row is available.
    bool Step();
    // Steps to the end, for statements without rows.
    void Run();

    int64_t Int(int column) const;
    std::string Text(int column) const;

private:
    Database& database_;
    sqlite3_stmt* statement_;
};

// One connection to the server's SQLite file, in WAL mode. Statements are prepared once and cached
// by their SQL text. Used by one thread only: each thread has its own (Store).
class Database {
public:
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // A cached prepared statement for `sql` (a constant text of the server's own).
    Statement Prepare(const std::string& sql);
    // Runs SQL without parameters (schema and pragmas).
    void Execute(const std::string& sql);
    // Rows changed by the last statement.
    int64_t Changes() const;

    [[noreturn]] void Fail(const std::string& what) const;

private:
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

} // namespace Tools::GameServer
