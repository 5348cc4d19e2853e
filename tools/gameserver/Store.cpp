#include "tools/gameserver/Store.h"

#include "tools/gameserver/Database.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace Tools::GameServer {
namespace {

std::atomic<std::uint64_t> nextStoreId{1};

// The connections this thread opened, by store id.
thread_local std::vector<std::pair<std::uint64_t, Database*>> threadConnections;
// The stores this thread holds a write transaction on.
thread_local std::vector<std::uint64_t> threadWrites;

} // namespace

Store::Store(std::string path) : path_(std::move(path)), id_(nextStoreId++) {
    Local();
}

Store::~Store() {
    std::erase_if(threadConnections, [this](const auto& entry) { return entry.first == id_; });
}

Database& Store::Local() {
    for (const auto& [store, connection] : threadConnections) {
        if (store == id_) {
            return *connection;
        }
    }
    auto connection = std::make_unique<Database>(path_);
    Database& opened = *connection;
    {
        std::lock_guard lock(connectionsLock_);
        connections_.push_back(std::move(connection));
    }
    threadConnections.emplace_back(id_, &opened);
    return opened;
}

WriteTransaction::WriteTransaction(Store& store) : store_(store), database_(store.Local()) {
    if (std::ranges::find(threadWrites, store_.id_) != threadWrites.end()) {
        return; // joins the transaction this thread is in
    }
    store_.writer_.lock();
    try {
        database_.Execute("BEGIN IMMEDIATE");
    } catch (...) {
        store_.writer_.unlock();
        throw;
    }
    threadWrites.push_back(store_.id_);
    outermost_ = true;
}

WriteTransaction::~WriteTransaction() {
    if (!outermost_) {
        return;
    }
    if (!done_) {
        try {
            database_.Execute("ROLLBACK");
        } catch (const DatabaseError&) {
            // The transaction is gone already (SQLite rolls back on some errors by itself).
        }
    }
    std::erase(threadWrites, store_.id_);
    store_.writer_.unlock();
}

void WriteTransaction::Commit() {
    if (outermost_ && !done_) {
        database_.Execute("COMMIT");
    }
    done_ = true;
}

} // namespace Tools::GameServer
