#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct _ENetHost;
struct _ENetEvent;

namespace Tools::Rooms {

// Keeps connection requests that are never acknowledged from holding a host's peers. ENet gives
// each request a peer at once and keeps it while it waits for the acknowledgement of its answer,
// by default for up to 30 s, so requests from a few hundred addresses (each up to the per-address
// cap) would hold every peer and no client could connect. The guard sees every datagram before
// ENet does and drops a connection request while its address already has `perAddress` such peers
// waiting, or the host `perHost`; after each pass over the host it counts the waiting peers again
// and gives them a time-out of `timeoutMs`.
class HalfOpenGuard {
public:
    HalfOpenGuard(_ENetHost* host, std::size_t perHost, std::size_t perAddress, std::uint32_t timeoutMs);
    ~HalfOpenGuard();
    HalfOpenGuard(const HalfOpenGuard&) = delete;
    HalfOpenGuard& operator=(const HalfOpenGuard&) = delete;

    // Counts the waiting peers again; cheap when there are none.
    void Review();

    std::size_t halfOpen() const { return halfOpen_; }
    std::uint64_t refused() const { return refused_; }

private:
    static int Intercept(_ENetHost* host, _ENetEvent* event);
    // Whether a connection request from `address` may have a peer.
    bool Admit(std::uint32_t address);

    _ENetHost* host_;
    std::size_t perHost_;
    std::size_t perAddress_;
    std::uint32_t timeoutMs_;
    std::size_t halfOpen_ = 0; // counted at the last review, and admitted since
    bool admitted_ = false;    // since the last review
    std::unordered_map<std::uint32_t, std::size_t> byAddress_;
    std::uint64_t refused_ = 0;
};

} // namespace Tools::Rooms
