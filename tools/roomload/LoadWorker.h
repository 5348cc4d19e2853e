#pragma once

#include "engine/net/rooms/protocol/RoomMessages.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct _ENetEvent;
struct _ENetHost;
struct _ENetPeer;

namespace Tools::RoomLoad {

using LoadClock = std::chrono::steady_clock;

// What the threads of a load run share with the one that steers it.
struct LoadShared {
    std::atomic<std::size_t> paired{0}; // clients in a room with their partner
    std::atomic<std::size_t> failed{0}; // clients that lost their connection or could not pair
    std::atomic<bool> sending{false};
    std::atomic<bool> finish{false};
    std::atomic<std::uint64_t> sent{0};
    std::atomic<std::uint64_t> received{0};
    std::atomic<LoadClock::rep> start{0}; // when sending began, set before `sending`
};

struct LoadPlan {
    std::uint16_t serverPort = 0; // the first of the server's consecutive ports
    std::size_t serverHosts = 1;
    std::size_t totalClients = 0;
    double rate = 10; // score messages per client per second
};

struct WorkerResult {
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
    std::uint64_t misrouted = 0;  // from anyone but the partner, or before the run
    std::uint64_t outOfOrder = 0; // a sequence number not above the last one seen
    std::vector<std::uint32_t> latenciesUs;
    std::vector<std::string> failures; // the first few clients that failed, and why
};

// Simulated clients on one ENet host (at most 4,095), run by one thread: each connects, pairs with
// its neighbour (the even one creates a room keyed by the pair, the odd one joins it at random by
// that key) and, while the run is sending, sends score events at the plan's rate carrying its
// index, a sequence number and the send time; each received event is checked against the partner
// and its one-way delay recorded.
class LoadWorker {
public:
    LoadWorker(std::size_t firstClient, std::size_t count, const LoadPlan& plan, LoadShared& shared);
    ~LoadWorker();
    LoadWorker(const LoadWorker&) = delete;
    LoadWorker& operator=(const LoadWorker&) = delete;

    // Until the run's finish flag is set; then disconnects everyone.
    void Run();
    const WorkerResult& result() const { return result_; }

private:
    enum class Stage { Idle, Connecting, Greeting, Lobby, Joining, Alone, Paired, Gone };
    struct Client {
        std::size_t index = 0;
        _ENetPeer* peer = nullptr;
        Stage stage = Stage::Idle;
        std::uint32_t partnerActor = 0;
        std::uint32_t nextSequence = 1;
        std::uint32_t lastReceived = 0;
        LoadClock::time_point nextSend{};
        LoadClock::time_point retryAt{};
    };

    void ConnectSome(LoadClock::time_point now);
    void OnNetwork(const _ENetEvent& event);
    void Handle(Client& client, const Engine::Rooms::ServerMessage& message);
    void OnEvent(Client& client, const Engine::Rooms::Event& event);
    void Advance(LoadClock::time_point now);
    void Send(Client& client, const Engine::Rooms::ClientMessage& message, bool reliable);
    void Gone(Client& client, const char* why);
    Client& Partner(Client& client) { return clients_[(client.index ^ 1) - firstClient_]; }

    std::size_t firstClient_;
    LoadPlan plan_;
    LoadShared& shared_;
    _ENetHost* host_ = nullptr;
    std::vector<Client> clients_;
    std::size_t connected_ = 0; // how many were asked to connect so far
    LoadClock::time_point firstConnect_{};
    bool phasesSet_ = false;
    WorkerResult result_;
};

} // namespace Tools::RoomLoad
