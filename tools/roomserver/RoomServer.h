#pragma once

#include "tools/roomserver/HalfOpenGuard.h"
#include "tools/roomserver/RoomDirectory.h"
#include "tools/roomserver/ServerStats.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace Tools::Rooms {

struct RoomServerOptions {
    std::string address = "127.0.0.1"; // where to listen; 0.0.0.0 for every interface
    std::uint16_t port = 7420;         // the first host's port; 0: any free one
    std::size_t maxClients = 4095;     // beyond 4,095 more hosts listen on the following ports
    std::size_t maxRooms = 4095;
    std::size_t maxPlayers = 2;          // per room
    std::size_t peersPerAddress = 16;    // connections from one address, per host
    std::uint32_t timeoutMs = 5000;      // a peer that stops answering is dropped after this
    std::uint32_t maxTtlMs = 300000;     // the longest time-to-live a room may ask for
    std::uint32_t maxEmptyRoomTtlMs = 10000; // the longest empty-room time-to-live
    std::size_t roomsPerClient = 4;          // rooms a client created that are still there
    std::size_t roomsPerAddress = 64;        // the same for all clients of one address
    double creationsPerClientSecond = 1;     // rooms a client may create a second, in bursts
    double creationsPerAddressSecond = 16;   // the same for all clients of one address
    // Connection requests whose answer is not acknowledged: how long they keep their peer, and
    // how many may wait at once per address and per host (0: half of the host's peers).
    std::uint32_t halfOpenMs = 1500;
    std::size_t halfOpenPerAddress = 4;
    std::size_t halfOpenPerHost = 0;
    std::function<std::int64_t()> clock; // milliseconds for the time-to-live values; none: steady clock
};

// The room server: one thread runs everything (Service), so room operations never race. It listens
// with one ENet host per 4,095 clients, on consecutive ports, and services them all in one loop.
// Received messages are decoded defensively; whatever is short, oversized, unknown, on the wrong
// channel, early or from a client in no room is dropped and counted, never relayed.
class RoomServer : private Outbox {
public:
    // Every ENet host holds at most this many peers.
    static constexpr std::size_t peersPerHost = 4095;

    explicit RoomServer(RoomServerOptions options);
    ~RoomServer() override;
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    // Opens the hosts; false with `error` set when a port cannot be had.
    bool Start(std::string& error);
    const std::vector<std::uint16_t>& ports() const { return ports_; }

    // One pass of the loop: waits up to `timeoutMs` for traffic, handles every event, runs the
    // time-to-live values out and sends what was queued.
    void Service(int timeoutMs);
    // Tells every client that the server is stopping and waits up to `timeoutMs` for them to take
    // it; the hosts close afterwards.
    void Shutdown(int timeoutMs = 1000);

    const ServerStats& stats() const { return stats_; }
    const RoomServerOptions& options() const { return options_; }

private:
    struct Connection {
        _ENetPeer* peer = nullptr;
        bool greeted = false;
    };

    std::size_t ServiceHost(_ENetHost* host);
    void Handle(const _ENetEvent& event);
    void Receive(ClientId client, Connection& connection, const _ENetEvent& event);
    void Drop(ClientId client, Engine::Rooms::DropReason reason);
    void Send(std::span<const ClientId> recipients, const Engine::Rooms::ServerMessage& message,
              bool reliable) override;
    void CloseHosts();
    std::int64_t Now() const;

    RoomServerOptions options_;
    std::vector<_ENetHost*> hosts_;
    std::vector<std::unique_ptr<HalfOpenGuard>> guards_; // one per host
    std::vector<std::uint16_t> ports_;
    std::unordered_map<ClientId, Connection> connections_;
    ClientId nextClient_ = 1;
    std::vector<std::uint8_t> encoded_; // the message being sent, one buffer for them all
    bool busy_ = false; // the last pass handled events
    std::chrono::steady_clock::time_point lastPass_{};
    ServerStats stats_;
    std::unique_ptr<RoomDirectory> directory_;
};

} // namespace Tools::Rooms
