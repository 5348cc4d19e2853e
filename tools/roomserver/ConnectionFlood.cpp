/*
 * Opens many ENet hosts on loopback and starts connections from them that are left half made. Send
 * first destroys the hosts of the round before, then creates a host for each source address and
 * flushes its requests out. No code here services those hosts, so replies stay unread and the
 * hosts sit in hosts_ until the next Send or the destructor.
 */
#include "tools/roomserver/ConnectionFlood.h"

#include "engine/net/rooms/protocol/EnetSetup.h"
#include "engine/net/rooms/protocol/RoomProtocol.h"

#include <enet/enet.h>

namespace Tools::Rooms {

ConnectionFlood::ConnectionFlood(std::uint16_t port, std::size_t addresses, std::size_t perAddress)
    : port_(port), addresses_(addresses), perAddress_(perAddress) {
    Engine::Rooms::InitialiseEnet();
}

ConnectionFlood::~ConnectionFlood() {
    Drop();
}

void ConnectionFlood::Drop() {
    for (ENetHost* host : hosts_) {
        enet_host_destroy(host);
    }
    hosts_.clear();
}

std::size_t ConnectionFlood::Send() {
    Drop();
    ENetAddress server{};
    enet_address_set_host_ip(&server, "127.0.0.1");
    server.port = port_;
    std::size_t sent = 0;
    for (std::size_t i = 0; i < addresses_; ++i) {
        ENetAddress from{};
        from.host = ENET_HOST_TO_NET_32(0x7F000002u + static_cast<std::uint32_t>(i));
        from.port = 0;
        ENetHost* host = enet_host_create(&from, perAddress_, Engine::Rooms::channelCount, 0, 0);
        if (!host) {
            // An address that cannot be bound is skipped, so the result may be below addresses_ *
            // perAddress_.
            continue;
        }
        hosts_.push_back(host);
        for (std::size_t n = 0; n < perAddress_; ++n) {
            sent += enet_host_connect(host, &server, Engine::Rooms::channelCount, 0) != nullptr ? 1 : 0;
        }
        // enet_host_connect only queues the request; the flush puts it on the wire.
        enet_host_flush(host);
    }
    return sent;
}

} // namespace Tools::Rooms
