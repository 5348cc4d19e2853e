#include "tools/roomload/LoadWorker.h"

#include "engine/net/rooms/protocol/EnetSetup.h"
#include "engine/net/rooms/protocol/RoomCodec.h"

#include <cstring>
#include <enet/enet.h>
#include <stdexcept>
#include <string>
#include <thread>

namespace Tools::RoomLoad {

using namespace Engine::Rooms;

namespace {

// New connections a second from one thread: a storm of handshakes would overflow the server's
// socket and leave some to time out.
constexpr double connectsPerSecond = 1000;
// Passes at most this often: each walks all the host's peers, so many near-empty ones cost more
// than the traffic. Received events are stamped up to this late.
constexpr auto passInterval = std::chrono::microseconds(250);
constexpr std::size_t datagramsPerReceive = 256;
constexpr std::uint32_t peerTimeoutMs = 10000;
constexpr auto joinRetry = std::chrono::milliseconds(20);
constexpr std::uint8_t scoreCode = 2;
constexpr std::size_t clientsPerHost = 4095;

std::size_t IndexOf(const ENetPeer* peer) {
    return reinterpret_cast<std::uintptr_t>(peer->data);
}

// A score event's payload: the sender's index, its sequence number, the send time.
struct Score {
    std::uint32_t sender = 0;
    std::uint32_t sequence = 0;
    std::int64_t sentNs = 0;
};

std::vector<std::uint8_t> Pack(const Score& score) {
    std::vector<std::uint8_t> bytes(16);
    std::memcpy(bytes.data(), &score.sender, 4);
    std::memcpy(bytes.data() + 4, &score.sequence, 4);
    std::memcpy(bytes.data() + 8, &score.sentNs, 8);
    return bytes;
}

bool Unpack(std::span<const std::uint8_t> bytes, Score& score) {
    if (bytes.size() != 16) {
        return false;
    }
    std::memcpy(&score.sender, bytes.data(), 4);
    std::memcpy(&score.sequence, bytes.data() + 4, 4);
    std::memcpy(&score.sentNs, bytes.data() + 8, 8);
    return true;
}

std::int64_t Nanoseconds(LoadClock::time_point at) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

} // namespace

LoadWorker::LoadWorker(std::size_t firstClient, std::size_t count, const LoadPlan& plan, LoadShared& shared)
    : firstClient_(firstClient), plan_(plan), shared_(shared), clients_(count) {
    InitialiseEnet();
    host_ = enet_host_create(nullptr, count, channelCount, 0, 0);
    if (!host_) {
        throw std::runtime_error("cannot open a host for " + std::to_string(count) + " clients");
    }
    LimitHost(host_, count);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, 4 << 20);
    for (std::size_t i = 0; i < count; ++i) {
        clients_[i].index = firstClient + i;
    }
}

LoadWorker::~LoadWorker() {
    enet_host_destroy(host_);
}

void LoadWorker::ConnectSome(LoadClock::time_point now) {
    if (connected_ == 0) {
        firstConnect_ = now;
    }
    auto due = static_cast<std::size_t>(std::chrono::duration<double>(now - firstConnect_).count() *
                                        connectsPerSecond) +
               1;
    for (; connected_ < clients_.size() && connected_ < due; ++connected_) {
        Client& client = clients_[connected_];
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = static_cast<enet_uint16>(
            plan_.serverPort + std::min(client.index / clientsPerHost, plan_.serverHosts - 1));
        client.peer = enet_host_connect(host_, &address, channelCount, 0);
        if (!client.peer) {
            Gone(client, "no connection could be opened");
            continue;
        }
        client.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(client.index));
        enet_peer_timeout(client.peer, ENET_PEER_TIMEOUT_LIMIT, peerTimeoutMs, peerTimeoutMs);
        client.stage = Stage::Connecting;
    }
}

void LoadWorker::Send(Client& client, const ClientMessage& message, bool reliable) {
    auto bytes = Encode(message);
    ENetPacket* packet =
        enet_packet_create(bytes->data(), bytes->size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (enet_peer_send(client.peer, reliable ? reliableChannel : unreliableChannel, packet) != 0) {
        enet_packet_destroy(packet);
    }
}

void LoadWorker::Gone(Client& client, const char* why) {
    if (client.stage != Stage::Gone) {
        if (result_.failures.size() < 5) {
            result_.failures.push_back("client " + std::to_string(client.index) + " at stage " +
                                       std::to_string(static_cast<int>(client.stage)) + ": " + why);
        }
        client.stage = Stage::Gone;
        ++shared_.failed;
    }
}

void LoadWorker::OnNetwork(const ENetEvent& event) {
    Client& client = clients_[IndexOf(event.peer) - firstClient_];
    switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
        ConfigurePeer(event.peer, peerTimeoutMs);
        client.stage = Stage::Greeting;
        Send(client, Hello{protocolVersion, "load", std::string("c").append(std::to_string(client.index))},
             true);
        break;
    case ENET_EVENT_TYPE_DISCONNECT:
        client.peer = nullptr;
        Gone(client, event.data == 0 ? "connection lost" : "disconnected by the server");
        break;
    case ENET_EVENT_TYPE_RECEIVE:
        if (auto decoded = DecodeServerMessage({event.packet->data, event.packet->dataLength})) {
            Handle(client, *decoded.message);
        } else {
            ++result_.misrouted;
        }
        enet_packet_destroy(event.packet);
        break;
    case ENET_EVENT_TYPE_NONE:
        break;
    }
}

void LoadWorker::Run() {
    ENetEvent event;
    while (!shared_.finish) {
        auto passStart = LoadClock::now();
        ConnectSome(passStart);
        Advance(passStart);
        // Like the server: one walk over the peers takes in what arrived, and the events it queued
        // are handled without another; a new round only when ENet's one-call limit was reached.
        for (int round = 0; round < 8; ++round) {
            std::size_t handled = 0;
            // A game's host has one peer, which hears its bandwidth once; these hold thousands.
            SkipBandwidthResends(host_);
            for (int found = enet_host_service(host_, &event, 0); found > 0;
                 found = enet_host_check_events(host_, &event)) {
                OnNetwork(event);
                ++handled;
            }
            if (handled < datagramsPerReceive) {
                break;
            }
        }
        enet_host_flush(host_);
        auto next = passStart + passInterval;
        if (auto now = LoadClock::now(); now < next) {
            std::this_thread::sleep_for(next - now);
        }
    }
    // Goodbyes, then a short wait for the server to take them.
    for (auto& client : clients_) {
        if (client.peer) {
            enet_peer_disconnect(client.peer, static_cast<enet_uint32>(DisconnectCode::ClientLeaving));
        }
    }
    auto deadline = LoadClock::now() + std::chrono::seconds(1);
    std::size_t open = clients_.size();
    while (open > 0 && LoadClock::now() < deadline && enet_host_service(host_, &event, 10) >= 0) {
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            --open;
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_packet_destroy(event.packet);
        }
    }
}

void LoadWorker::Advance(LoadClock::time_point now) {
    bool sending = shared_.sending;
    if (sending && !phasesSet_) {
        // Spread the clients' sends evenly over one period.
        auto start = LoadClock::time_point(LoadClock::duration(shared_.start.load()));
        auto period = std::chrono::duration<double>(1.0 / plan_.rate);
        for (auto& client : clients_) {
            double phase = static_cast<double>(client.index % 1000) / 1000.0;
            client.nextSend = start + std::chrono::duration_cast<LoadClock::duration>(period * phase);
        }
        phasesSet_ = true;
    }
    auto period =
        std::chrono::duration_cast<LoadClock::duration>(std::chrono::duration<double>(1.0 / plan_.rate));
    for (auto& client : clients_) {
        if (client.stage == Stage::Lobby && client.index % 2 == 1 && Partner(client).stage >= Stage::Alone &&
            now >= client.retryAt) {
            client.stage = Stage::Joining;
            Send(client, JoinRandomRoom{2, {{"pair", static_cast<std::int32_t>(client.index / 2)}}}, true);
        }
        while (sending && client.stage == Stage::Paired && now >= client.nextSend) {
            auto payload =
                Pack({static_cast<std::uint32_t>(client.index), client.nextSequence++, Nanoseconds(now)});
            Send(client, RaiseEvent{scoreCode, payload}, false);
            ++result_.sent;
            ++shared_.sent;
            client.nextSend += period;
        }
    }
}

void LoadWorker::Handle(Client& client, const ServerMessage& message) {
    if (const auto* welcome = std::get_if<Welcome>(&message)) {
        (void)welcome;
        client.stage = Stage::Lobby;
        if (client.index % 2 == 0) {
            auto pair = static_cast<std::int32_t>(client.index / 2);
            Send(client, CreateRoom{2, true, true, 0, 0, {{"arena", pair % 8}, {"pair", pair}}, {}}, true);
        }
    } else if (const auto* joined = std::get_if<RoomJoined>(&message)) {
        if (joined->created) {
            client.stage = Stage::Alone;
        } else {
            for (const auto& player : joined->players) {
                if (player.actor != joined->actor) {
                    client.partnerActor = player.actor;
                }
            }
            client.stage = Stage::Paired;
            ++shared_.paired;
        }
    } else if (const auto* entered = std::get_if<PlayerEntered>(&message)) {
        client.partnerActor = entered->player.actor;
        client.stage = Stage::Paired;
        ++shared_.paired;
    } else if (std::holds_alternative<JoinFailed>(message)) {
        client.stage = Stage::Lobby; // the room is not there yet: ask again soon
        client.retryAt = LoadClock::now() + joinRetry;
    } else if (std::holds_alternative<CreateFailed>(message)) {
        Gone(client, "its room could not be created");
    } else if (const auto* event = std::get_if<Event>(&message)) {
        OnEvent(client, *event);
    }
}

void LoadWorker::OnEvent(Client& client, const Event& event) {
    auto now = LoadClock::now();
    Score score;
    if (!Unpack(event.payload, score) || event.sender != client.partnerActor ||
        score.sender != (client.index ^ 1)) {
        ++result_.misrouted;
        return;
    }
    if (score.sequence <= client.lastReceived) {
        ++result_.outOfOrder;
    }
    client.lastReceived = score.sequence;
    ++result_.received;
    ++shared_.received;
    auto delay = std::max<std::int64_t>(0, Nanoseconds(now) - score.sentNs) / 1000;
    result_.latenciesUs.push_back(static_cast<std::uint32_t>(std::min<std::int64_t>(delay, UINT32_MAX)));
}

} // namespace Tools::RoomLoad
