#pragma once

#include <cstddef>
#include <cstdint>

struct _ENetHost;
struct _ENetPeer;

// The ENet settings every room host and peer shares: the client, the room server and its load
// generator. ENet's own defaults suit bulk transfers, not a few small messages a second.
namespace Engine::Rooms {

// A received packet may be this long; ENet drops longer ones itself. Leaves room above
// maxMessageBytes, so that the receiver sees and counts a message that is merely too long.
inline constexpr std::size_t enetPacketLimit = 2 * 4096;
// What a peer may hold in packets waiting to be delivered (ENet's default is 32 MiB).
inline constexpr std::size_t enetWaitingDataLimit = 64 * 1024;

// Initialises the library once per process, from any thread; false when that failed.
bool InitialiseEnet();

// Lowers a host's limits: packet and waiting-data sizes as above, `peersPerAddress` peers from one
// address (ENet's default is as many as the host holds).
void LimitHost(_ENetHost* host, std::size_t peersPerAddress);

// Our hosts never limit bandwidth, yet in the second after any of its peers connects or leaves an
// ENet host sends every connected peer its bandwidth limits again (one reliable datagram and its
// acknowledgement each), only to repeat "unlimited", which the peer has had since its handshake.
// Under a steady flow of connections that is every peer every second. Call before each
// enet_host_service to spare them.
void SkipBandwidthResends(_ENetHost* host);

// A peer that stops answering is dropped after `timeoutMs`. Unreliable messages are never dropped
// by ENet's throttle: it reacts to loopback jitter, and the events are few and small. Both ends of
// the connection take these settings.
void ConfigurePeer(_ENetPeer* peer, std::uint32_t timeoutMs);

} // namespace Engine::Rooms
