#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct _ENetHost;

namespace Tools::Rooms {

// Connection requests that are never acknowledged, as a hostile client sends them to hold a
// server's peers: from each of `addresses` loopback addresses (127.0.0.2 and up), `perAddress`
// requests to a server on a loopback port. Nothing answers the server's replies, and the
// requesting ends are dropped without a word at the next round. For the tests and the load tool.
class ConnectionFlood {
public:
    ConnectionFlood(std::uint16_t port, std::size_t addresses, std::size_t perAddress);
    ~ConnectionFlood();
    ConnectionFlood(const ConnectionFlood&) = delete;
    ConnectionFlood& operator=(const ConnectionFlood&) = delete;

    // Sends a round of requests from new ports, dropping the previous round's ends; answers how
    // many requests went out.
    std::size_t Send();

private:
    void Drop();

    std::uint16_t port_;
    std::size_t addresses_;
    std::size_t perAddress_;
    std::vector<_ENetHost*> hosts_;
};

} // namespace Tools::Rooms
