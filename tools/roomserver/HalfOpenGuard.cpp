/*
 * Limits how many unfinished incoming connections an ENet host holds, by filtering datagrams in
 * ENet's intercept hook. Intercept recognises a connect request, finds the guard of that host in a
 * shared registry and asks Admit, which counts the request against both bounds. Those counts only
 * rise between calls of Review, which rebuilds them from the real peer states, so the owner has to
 * call Review regularly or requests end up refused for good.
 */
#include "tools/roomserver/HalfOpenGuard.h"

#include <enet/enet.h>

#include <cstring>
#include <mutex>

namespace Tools::Rooms {
namespace {

// ENet's callback knows only the host: the guards by host.
std::mutex registryLock;
// Callers hold registryLock while they use the map.
std::unordered_map<const ENetHost*, HalfOpenGuard*>& Registry() {
    static std::unordered_map<const ENetHost*, HalfOpenGuard*> guards;
    return guards;
}

// Covers an incoming connection from the received request until its connect event is handed out;
// outgoing attempts (CONNECTING) do not count.
bool HalfOpen(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer.state == ENET_PEER_STATE_CONNECTION_PENDING ||
           peer.state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

// A datagram that asks for a new connection: no peer named yet, and a connect command first
// (ENet takes nothing else from an unknown sender).
bool IsConnectionRequest(const ENetHost& host) {
    constexpr size_t shortHeader = sizeof(enet_uint16);
    if (host.receivedDataLength < shortHeader) {
        return false;
    }
    enet_uint16 peerId = 0;
    std::memcpy(&peerId, host.receivedData, sizeof peerId);
    peerId = ENET_NET_TO_HOST_16(peerId);
    const size_t headerSize = (peerId & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader) : shortHeader;
    // The command follows the header and the optional checksum. With a sent time and no checksum
    // it is at byte 4, so the datagram needs at least 5 bytes.
    const size_t commandAt = headerSize + (host.checksum ? sizeof(enet_uint32) : 0);
    // The flag and session bits share the field with the peer id: 0x8FFF is the sent-time flag
    // plus 0x0FFF, the id that stands for no peer yet. Compared unmasked, it would not match.
    peerId &= ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    return peerId == ENET_PROTOCOL_MAXIMUM_PEER_ID && host.receivedDataLength > commandAt &&
           (host.receivedData[commandAt] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
}

} // namespace

HalfOpenGuard::HalfOpenGuard(ENetHost* host, std::size_t perHost, std::size_t perAddress, std::uint32_t timeoutMs)
    : host_(host), perHost_(perHost), perAddress_(perAddress), timeoutMs_(timeoutMs) {
    // The host has one intercept slot and one registry entry, so it takes one guard at a time. It
    // must outlive the guard, whose destructor writes to it.
    std::lock_guard lock(registryLock);
    Registry()[host_] = this;
    host_->intercept = &HalfOpenGuard::Intercept;
}

HalfOpenGuard::~HalfOpenGuard() {
    std::lock_guard lock(registryLock);
    host_->intercept = nullptr;
    Registry().erase(host_);
}

int HalfOpenGuard::Intercept(ENetHost* host, ENetEvent*) {
    if (!IsConnectionRequest(*host)) {
        return 0;
    }
    HalfOpenGuard* guard = nullptr;
    {
        std::lock_guard lock(registryLock);
        auto found = Registry().find(host);
        guard = found == Registry().end() ? nullptr : found->second;
    }
    // 1: the datagram is taken (dropped), so ENet never sees it.
    return guard && !guard->Admit(host->receivedAddress.host) ? 1 : 0;
}

bool HalfOpenGuard::Admit(std::uint32_t address) {
    std::size_t& fromAddress = byAddress_[address];
    // Both counts include requests admitted since the last review. With perAddress_ at 2, a third
    // request from one address in the same pass is refused although ENet's peers have not been
    // counted again yet.
    if (halfOpen_ >= perHost_ || fromAddress >= perAddress_) {
        ++refused_;
        return false;
    }
    ++fromAddress;
    ++halfOpen_;
    admitted_ = true;
    return true;
}

void HalfOpenGuard::Review() {
    if (halfOpen_ == 0 && !admitted_) {
        return;
    }
    admitted_ = false;
    // Counting starts from nothing, so admitted requests that have since connected, timed out or
    // got no peer stop taking up room.
    halfOpen_ = 0;
    byAddress_.clear();
    for (ENetPeer* peer = host_->peers; peer < host_->peers + host_->peerCount; ++peer) {
        if (HalfOpen(*peer)) {
            ++halfOpen_;
            ++byAddress_[peer->address.host];
            // Minimum and maximum are the same, so the peer is given up after timeoutMs_ without
            // an acknowledgement, whatever the number of resends.
            enet_peer_timeout(peer, ENET_PEER_TIMEOUT_LIMIT, timeoutMs_, timeoutMs_);
        }
    }
}

} // namespace Tools::Rooms
