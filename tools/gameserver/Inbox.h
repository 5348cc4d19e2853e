#pragma once

#include "tools/gameserver/RequestFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tools::GameServer {

class Store;

// Each player's inbox of text messages, oldest first. The server writes ranking results into
// it; the game reads them and confirms each one it has acted on. The writes join a write
// transaction the calling thread is in.
class Inbox {
public:
    explicit Inbox(Store& store) : store_(store) {}

    void Add(const PlayerKey& player, const std::string& message, int64_t now);
    // At most `limit` messages, oldest first.
    std::vector<std::string> Messages(const PlayerKey& player, size_t limit);
    // Removes the oldest message with exactly this text; nothing when there is none.
    void MarkReceived(const PlayerKey& player, const std::string& message);
    void Clear(const PlayerKey& player);
    // Removes every message created before `cutoff`.
    void DropOlderThan(int64_t cutoff);

private:
    Store& store_;
};

} // namespace Tools::GameServer
