#include "tools/roomserver/RoomServer.h"

#include "engine/net/rooms/protocol/EnetSetup.h"
#include "engine/net/rooms/protocol/RoomCodec.h"
#include "tools/roomserver/ServerLog.h"

#include <algorithm>
#include <chrono>
#include <enet/enet.h>
#include <poll.h>
#include <thread>

namespace Tools::Rooms {

using namespace Engine::Rooms;

namespace {

// Room enough in the kernel for bursts from thousands of clients (capped by the system's limit).
constexpr int socketBufferBytes = 4 << 20;
// How long a pass waits after a busy one; see Service.
constexpr auto busyPassInterval = std::chrono::microseconds(1000);
// ENet takes in at most this many datagrams per call; a host gets at most so many rounds per pass
// (each walks its peers twice), so that a storm of connections cannot hold up the other hosts.
constexpr enet_uint32 datagramsPerReceive = 256;
constexpr int roundsPerHostPass = 32;

// The server pings a quiet client only to notice that it is gone, and each ping and its
// acknowledgement are two datagrams more per client: every quarter of the time-out (never more often
// than ENet's default) notices a lost client within a quarter more than the time-out. The clients'
// own pings, every 500 ms, keep their side as it was.
std::uint32_t KeepaliveMs(std::uint32_t timeoutMs) {
    return std::max<std::uint32_t>(ENET_PEER_PING_INTERVAL, timeoutMs / 4);
}

ClientId IdOf(const ENetPeer* peer) {
    return static_cast<ClientId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace

RoomServer::RoomServer(RoomServerOptions options) : options_(std::move(options)) {
    if (!options_.clock) {
        options_.clock = SteadyMs;
    }
    Outbox& outbox = *this;
    DirectoryLimits limits;
    limits.maxRooms = options_.maxRooms;
    limits.maxPlayers = options_.maxPlayers;
    limits.maxTtlMs = options_.maxTtlMs;
    limits.maxEmptyRoomTtlMs = options_.maxEmptyRoomTtlMs;
    limits.roomsPerClient = options_.roomsPerClient;
    limits.roomsPerAddress = options_.roomsPerAddress;
    limits.creationsPerClientSecond = options_.creationsPerClientSecond;
    limits.creationsPerAddressSecond = options_.creationsPerAddressSecond;
    directory_ = std::make_unique<RoomDirectory>(outbox, limits, options_.clock);
}

RoomServer::~RoomServer() {
    CloseHosts();
}

std::int64_t RoomServer::Now() const {
    return options_.clock();
}

void RoomServer::CloseHosts() {
    guards_.clear();
    for (auto* host : hosts_) {
        enet_host_destroy(host);
    }
    hosts_.clear();
    ports_.clear();
    connections_.clear();
}

bool RoomServer::Start(std::string& error) {
    if (options_.maxClients < 1 || options_.maxPlayers < 1 || options_.maxPlayers > maxRoomPlayers ||
        options_.peersPerAddress < 1 || options_.timeoutMs < 1 || options_.halfOpenMs < 1 ||
        options_.halfOpenPerAddress < 1) {
        error = "a limit is out of range (players per room: 1 to " + std::to_string(maxRoomPlayers) + ")";
        return false;
    }
    if (!InitialiseEnet()) {
        error = "the network library failed to start";
        return false;
    }
    ENetAddress base{};
    if (enet_address_set_host(&base, options_.address.c_str()) != 0) {
        error = "cannot resolve the listen address " + options_.address;
        return false;
    }
    std::size_t hostCount = (options_.maxClients + peersPerHost - 1) / peersPerHost;
    if (options_.port != 0 && options_.port + hostCount - 1 > 65535) {
        error = "the ports run past 65535";
        return false;
    }
    // With any free port asked for, the first host takes one and the others must follow it; should
    // one of those be taken, start again elsewhere.
    int attempts = options_.port == 0 ? 20 : 1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        CloseHosts();
        std::size_t first = options_.port;
        for (std::size_t i = 0; i < hostCount; ++i) {
            ENetAddress at = base;
            if (i > 0 && first + i > 65535) {
                break;
            }
            at.port = static_cast<enet_uint16>(i == 0 ? first : first + i);
            std::size_t peers = std::min(peersPerHost, options_.maxClients - i * peersPerHost);
            ENetHost* host = enet_host_create(&at, peers, channelCount, 0, 0);
            if (!host) {
                break;
            }
            LimitHost(host, options_.peersPerAddress);
            enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, socketBufferBytes);
            enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, socketBufferBytes);
            ENetAddress bound{};
            enet_socket_get_address(host->socket, &bound);
            if (i == 0) {
                first = bound.port;
            }
            hosts_.push_back(host);
            ports_.push_back(bound.port);
            // Below the host's peers, so that a client always finds one free.
            std::size_t halfOpen = options_.halfOpenPerHost ? options_.halfOpenPerHost : std::max<std::size_t>(1, peers / 2);
            guards_.push_back(std::make_unique<HalfOpenGuard>(host, std::min(halfOpen, peers),
                                                              options_.halfOpenPerAddress, options_.halfOpenMs));
        }
        if (hosts_.size() == hostCount) {
            return true;
        }
    }
    CloseHosts();
    error = "cannot listen on " + options_.address + " port " + std::to_string(options_.port) +
            (hostCount > 1 ? " and the " + std::to_string(hostCount - 1) + " following" : "");
    return false;
}

void RoomServer::Service(int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    if (busy_) {
        // Every pass walks all of each host's peers a few times, so under load fewer, fuller passes
        // cost far less than many nearly empty ones, for a delay of at most one interval.
        auto next = lastPass_ + busyPassInterval;
        if (auto now = Clock::now(); now < next) {
            std::this_thread::sleep_for(next - now);
        }
    } else {
        int wait = timeoutMs;
        if (auto deadline = directory_->NextDeadline()) {
            wait = static_cast<int>(std::clamp<std::int64_t>(*deadline - Now(), 0, timeoutMs));
        }
        std::vector<pollfd> sockets;
        for (auto* host : hosts_) {
            sockets.push_back({host->socket, POLLIN, 0});
        }
        poll(sockets.data(), sockets.size(), wait); // a signal ends the wait early, which is fine
    }
    lastPass_ = Clock::now();

    std::size_t handled = 0;
    for (std::size_t i = 0; i < hosts_.size(); ++i) {
        handled += ServiceHost(hosts_[i]);
        guards_[i]->Review();
    }
    directory_->Expire();
    for (auto* host : hosts_) {
        enet_host_flush(host);
    }
    busy_ = handled > 0;
    stats_.clients = connections_.size();
    stats_.rooms = directory_->roomCount();
    std::uint64_t halfOpen = 0, refused = 0;
    for (const auto& guard : guards_) {
        halfOpen += guard->halfOpen();
        refused += guard->refused();
    }
    stats_.halfOpen = halfOpen;
    stats_.connectionsRefused = refused;
    const CreationRefusals& refusals = directory_->refusals();
    stats_.roomsRefusedTtl = refusals.ttl;
    stats_.roomsRefusedHeld = refusals.rooms;
    stats_.roomsRefusedRate = refusals.rate;
}

std::size_t RoomServer::ServiceHost(ENetHost* host) {
    // One call sends what is queued and takes in up to 256 datagrams; the events it queued are then
    // handled without another walk over the peers. But a connection completed or found lost ends
    // the call at once, with datagrams left unread (or none read), so there is another round after
    // one of those, and after a full batch, until the socket is drained or the rounds run out.
    std::size_t handled = 0;
    ENetEvent event;
    for (int round = 0; round < roundsPerHostPass; ++round) {
        enet_uint32 receivedBefore = host->totalReceivedPackets;
        SkipBandwidthResends(host);
        int found = enet_host_service(host, &event, 0);
        bool cutShort = found > 0 && event.type != ENET_EVENT_TYPE_RECEIVE;
        for (; found > 0; found = enet_host_check_events(host, &event)) {
            Handle(event);
            ++handled;
        }
        if (!cutShort && host->totalReceivedPackets - receivedBefore < datagramsPerReceive) {
            break;
        }
    }
    return handled;
}

void RoomServer::Handle(const ENetEvent& event) {
    switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT: {
        while (nextClient_ == 0 || connections_.contains(nextClient_)) {
            ++nextClient_;
        }
        ClientId id = nextClient_++;
        event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
        ConfigurePeer(event.peer, options_.timeoutMs);
        enet_peer_ping_interval(event.peer, KeepaliveMs(options_.timeoutMs));
        connections_[id] = Connection{event.peer, false};
        if (ServerLog::Enabled(ServerLogLevel::Debug)) {
            char ip[64] = "?";
            enet_address_get_host_ip(&event.peer->address, ip, sizeof ip);
            ServerLog::Write(ServerLogLevel::Debug, "client " + std::to_string(id) + " connected from " + ip +
                                                        ":" + std::to_string(event.peer->address.port));
        }
        break;
    }
    case ENET_EVENT_TYPE_DISCONNECT: {
        ClientId id = IdOf(event.peer);
        auto found = connections_.find(id);
        if (found != connections_.end()) {
            bool lost = event.data != static_cast<enet_uint32>(DisconnectCode::ClientLeaving);
            if (found->second.greeted) {
                directory_->RemoveClient(id, lost);
            }
            connections_.erase(found);
            ServerLog::Write(ServerLogLevel::Debug,
                             "client " + std::to_string(id) + (lost ? " lost" : " disconnected"));
        }
        event.peer->data = nullptr;
        break;
    }
    case ENET_EVENT_TYPE_RECEIVE: {
        ++stats_.messagesIn;
        ClientId id = IdOf(event.peer);
        if (auto found = connections_.find(id); found != connections_.end()) {
            Receive(id, found->second, event);
        }
        enet_packet_destroy(event.packet);
        break;
    }
    case ENET_EVENT_TYPE_NONE:
        break;
    }
}

void RoomServer::Receive(ClientId client, Connection& connection, const ENetEvent& event) {
    auto decoded = DecodeClientMessage({event.packet->data, event.packet->dataLength});
    if (!decoded) {
        return Drop(client, decoded.error);
    }
    const ClientMessage& message = *decoded.message;
    bool reliable = event.channelID == reliableChannel;
    if (!reliable && !std::holds_alternative<RaiseEvent>(message)) {
        return Drop(client, DropReason::WrongChannel);
    }
    if (!connection.greeted) {
        const auto* hello = std::get_if<Hello>(&message);
        if (!hello) {
            return Drop(client, DropReason::NotReady);
        }
        if (hello->protocol != protocolVersion) {
            ServerLog::Write(ServerLogLevel::Info, "client " + std::to_string(client) + " speaks protocol " +
                                                       std::to_string(hello->protocol) +
                                                       "; disconnecting it");
            enet_peer_disconnect(connection.peer,
                                 static_cast<enet_uint32>(DisconnectCode::IncompatibleProtocol));
            return;
        }
        connection.greeted = true;
        directory_->AddClient(client, hello->appVersion, hello->nickname, connection.peer->address.host);
        ClientId to[] = {client};
        Send(to, Welcome{client}, true);
        return;
    }
    std::visit(Overloaded{
                   [&](const Hello&) { Drop(client, DropReason::NotReady); },
                   [&](const SetNickname& m) { directory_->SetNickname(client, m.nickname); },
                   [&](const JoinRandomRoom& m) { directory_->JoinRandom(client, m); },
                   [&](const CreateRoom& m) { directory_->Create(client, m); },
                   [&](const SetRoomFlags& m) {
                       if (!directory_->SetFlags(client, m)) {
                           Drop(client, DropReason::NotInRoom);
                       }
                   },
                   [&](const LeaveRoom&) {
                       if (!directory_->Leave(client)) {
                           Drop(client, DropReason::NotInRoom);
                       }
                   },
                   [&](const RaiseEvent& m) {
                       if (auto delivered = directory_->Relay(client, m, reliable)) {
                           stats_.relayed += *delivered;
                       } else {
                           Drop(client, DropReason::NotInRoom);
                       }
                   },
               },
               message);
}

void RoomServer::Drop(ClientId client, DropReason reason) {
    ++stats_.dropped[static_cast<std::size_t>(reason)];
    if (ServerLog::Enabled(ServerLogLevel::Debug)) {
        ServerLog::Write(ServerLogLevel::Debug, "dropped a message from client " + std::to_string(client) +
                                                    " (" + std::string(DropReasonName(reason)) + ")");
    }
}

void RoomServer::Send(std::span<const ClientId> recipients, const ServerMessage& message, bool reliable) {
    if (recipients.empty()) {
        return;
    }
    if (!EncodeInto(message, encoded_)) {
        ServerLog::Write(ServerLogLevel::Error, "a message over the protocol's limits was not sent");
        return;
    }
    ENetPacket* packet =
        enet_packet_create(encoded_.data(), encoded_.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet) {
        return;
    }
    for (ClientId to : recipients) {
        auto found = connections_.find(to);
        if (found != connections_.end() &&
            enet_peer_send(found->second.peer, reliable ? reliableChannel : unreliableChannel, packet) == 0) {
            ++stats_.messagesOut;
        }
    }
    if (packet->referenceCount == 0) {
        enet_packet_destroy(packet);
    }
}

void RoomServer::Shutdown(int timeoutMs) {
    for (auto& [id, connection] : connections_) {
        enet_peer_disconnect(connection.peer, static_cast<enet_uint32>(DisconnectCode::ServerShutdown));
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!connections_.empty() && std::chrono::steady_clock::now() < deadline) {
        Service(10);
    }
    CloseHosts();
}

} // namespace Tools::Rooms
