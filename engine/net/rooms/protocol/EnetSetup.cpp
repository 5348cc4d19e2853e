/*
 * Applies the shared ENet settings: library start-up, then limits per host and timeouts per peer.
 */
#include "engine/net/rooms/protocol/EnetSetup.h"

#include "engine/net/rooms/protocol/RoomProtocol.h"

#include <enet/enet.h>
#include <mutex>

namespace Engine::Rooms {

// Ties the number written out in the header to the protocol's message limit.
static_assert(enetPacketLimit == 2 * maxMessageBytes);

bool InitialiseEnet() {
    static std::once_flag once;
    static bool initialised = false;
    // Concurrent callers wait here for the first to finish; a failure is remembered, not retried.
    std::call_once(once, [] { initialised = enet_initialize() == 0; });
    return initialised;
}

void LimitHost(ENetHost* host, std::size_t peersPerAddress) {
    host->maximumPacketSize = enetPacketLimit;
    host->maximumWaitingData = enetWaitingDataLimit;
    host->duplicatePeers = peersPerAddress;
}

void SkipBandwidthResends(ENetHost* host) {
    // Zero means unlimited; with a real limit the flag must stay, or peers would miss changes.
    if (host->incomingBandwidth == 0 && host->outgoingBandwidth == 0) {
        host->recalculateBandwidthLimits = 0;
    }
}

void ConfigurePeer(ENetPeer* peer, std::uint32_t timeoutMs) {
    // Equal minimum and maximum make the cutoff independent of round-trip time; 0 selects ENet's
    // defaults.
    enet_peer_timeout(peer, ENET_PEER_TIMEOUT_LIMIT, timeoutMs, timeoutMs);
    // Deceleration 0: the packet throttle only ever rises, so it stays at its full scale.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                 ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
}

} // namespace Engine::Rooms
