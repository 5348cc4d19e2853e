#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Tools::GameServer {

class Database;

// The server's data file, shared by the request threads. Each thread works on a connection of its
// own (SQLite in WAL mode serves readers beside the writer, so reads never wait for one another),
// and writes take turns behind one lock instead of waiting in SQLite's busy handler.
class Store {
public:
    // Opens (and creates) the file on the calling thread's first connection; throws DatabaseError.
    explicit Store(std::string path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The calling thread's connection, opened on its first use.
    Database& Local();
    const std::string& path() const { return path_; }

private:
    friend class WriteTransaction;

    std::string path_;
    std::uint64_t id_; // never reused, so a thread's cached connection of an older store is never found
    std::mutex connectionsLock_;
    std::vector<std::unique_ptr<Database>> connections_;
    std::mutex writer_;
};

// A write transaction on the calling thread's connection, one writer at a time: it commits on
// Commit() and rolls back when left without it (an exception). One begun on a thread that already
// holds one on the same store joins it: only the outermost commits.
class WriteTransaction {
public:
    explicit WriteTransaction(Store& store);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    Database& database() { return database_; }
    void Commit();

private:
    Store& store_;
    Database& database_;
    bool outermost_ = false;
    bool done_ = false;
};

} // namespace Tools::GameServer
