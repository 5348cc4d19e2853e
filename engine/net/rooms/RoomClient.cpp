/*
 * Keeps one ENet connection to a room server and a local copy of the room it describes. Requests
 * check state_ and pending_, then Send encodes and flushes them. TakeIn gathers network events, in
 * BeginFrame or while the pacer waits, but they are acted on only in BeginFrame: Handle, then
 * Receive, then an OnMessage overload, which updates the state before listeners hear of it.
 * pending_ allows one join, creation or leave at a time and decides whether an answer was asked
 * for. Failures found inside Connect or Disconnect are queued with Later, so those calls never run
 * listeners themselves.
 */
#include "engine/net/rooms/RoomClient.h"

#include "engine/log/Log.h"
#include "engine/net/rooms/protocol/EnetSetup.h"
#include "engine/net/rooms/protocol/RoomCodec.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <enet/enet.h>
#include <atomic>
#include <cctype>
#include <exception>
#include <memory>
#include <thread>

namespace Engine::Rooms {

// A received packet belongs to the client from here on: BeginFrame destroys it after handling, the
// destructor if it was never handled.
struct RoomClient::Incoming {
    ENetEvent event;
};

// A name lookup of the server's host on a thread of its own, so that a slow or unanswering name
// server never holds up a frame. Shared with that thread, which may outlive the client.
struct RoomClient::Resolution {
    // Written last by the lookup thread and read first by the client, which makes the two plain
    // fields below visible without a lock.
    std::atomic<bool> done = false;
    bool found = false;
    enet_uint32 host = 0;
};

namespace {

// Used only for messages that are encoded at once, while the source properties are still alive.
std::vector<IntProperty> Views(const std::vector<RoomProperty>& properties) {
    std::vector<IntProperty> views;
    for (const auto& property : properties) {
        views.push_back({property.key, property.value});
    }
    return views;
}

// Copies the keys into strings of their own, because the packet behind a decoded message is
// destroyed after Handle.
std::vector<RoomProperty> Owned(const std::vector<IntProperty>& properties) {
    std::vector<RoomProperty> owned;
    for (const auto& property : properties) {
        owned.push_back({std::string(property.key), property.value});
    }
    return owned;
}

// Names under "invalid" never resolve; they are answered at once, as name resolvers should.
bool IsReservedInvalidName(std::string_view host) {
    // A trailing dot only marks a name as fully qualified: "rooms.invalid." is treated like
    // "rooms.invalid".
    if (!host.empty() && host.back() == '.') {
        host.remove_suffix(1);
    }
    constexpr std::string_view label = "invalid";
    if (host.size() < label.size()) {
        return false;
    }
    std::string tail(host.substr(host.size() - label.size()));
    std::ranges::transform(tail, tail.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The label must stand alone or follow a dot: "rooms.invalid" matches, "myinvalid" does not.
    // Testing for equal sizes first keeps the index from wrapping below zero.
    return tail == label && (host.size() == label.size() || host[host.size() - label.size() - 1] == '.');
}

// Rounds up and stays between 1 ms and an hour: 0.0002 s gives 1, not 0, which ENet's time-out
// call would take as a request for its default. Clamping before the cast keeps the value in range.
std::uint32_t Milliseconds(double seconds) {
    return static_cast<std::uint32_t>(std::clamp(std::ceil(seconds * 1000), 1.0, 3600e3));
}

} // namespace

// The runtime is remembered so that the destructor unregisters from the same one, even if another
// is current by then. The system registration brings BeginFrame, the pacer's brings HasInFlight
// and WaitForProgress.
RoomClient::RoomClient() : runtime_(&Runtime::Current()) {
    runtime_->AddSystem(this);
    runtime_->pacer().AddIo(this);
}

// Listeners are not told, and queued notices are dropped. The peer lives inside the host, so it
// must be disconnected before the host is destroyed. A lookup still running keeps its own share of
// the Resolution.
RoomClient::~RoomClient() {
    for (const auto& [event] : incoming_) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            enet_packet_destroy(event.packet);
        }
    }
    if (peer_) {
        enet_peer_disconnect_now(peer_, static_cast<enet_uint32>(DisconnectCode::ClientLeaving));
    }
    if (host_) {
        enet_host_destroy(host_);
    }
    runtime_->pacer().RemoveIo(this);
    runtime_->RemoveSystem(this);
}

void RoomClient::AddListener(RoomListener* listener) {
    // A listener added twice is still called once per notice.
    if (std::ranges::find(listeners_, listener) == listeners_.end()) {
        listeners_.push_back(listener);
    }
}

void RoomClient::RemoveListener(RoomListener* listener) {
    std::erase(listeners_, listener);
}

// Answers false so that callers can return it directly; the client's state is untouched.
bool RoomClient::Refuse(const char* operation, const char* why) const {
    Log::Warning(std::string("Room client: ") + operation + " refused: " + why);
    return false;
}

bool RoomClient::Connect(RoomClientSettings settings) {
    // Disconnecting counts as busy too: a new attempt has to wait until the old connection has
    // ended.
    if (state_ != RoomClientState::Disconnected) {
        return Refuse("Connect", "the client is not disconnected");
    }
    if (settings.appVersion.size() > maxTextBytes || settings.nickname.size() > maxTextBytes) {
        return Refuse("Connect", "the application version or nickname is longer than 64 bytes");
    }
    // The last port must fit as well: port 65530 with 6 ports ends at 65535 and passes, with 7 it
    // is refused.
    if (settings.port == 0 || settings.portCount < 1 || settings.port + settings.portCount - 1 > 65535) {
        return Refuse("Connect", "the ports are out of range");
    }
    // Written as a negation so that NaN is refused too.
    if (!(settings.timeoutSeconds > 0)) {
        return Refuse("Connect", "the time-out is not positive");
    }
    if (!InitialiseEnet()) {
        Log::Error("Room client: the network library failed to start");
        return false;
    }
    // The socket is opened once and kept for later connections. Without a bind address the host
    // accepts no incoming ones, and it has room for a single peer.
    if (!host_) {
        host_ = enet_host_create(nullptr, 1, channelCount, 0, 0);
        if (!host_) {
            Log::Error("Room client: cannot open a network socket");
            return false;
        }
        LimitHost(host_, 1);
    }
    // Must run before settings_ is overwritten. Reconnecting to the same server keeps the index,
    // so an attempt after a failure goes to the next port; another server starts again at its
    // first.
    if (settings.host != settings_.host || settings.port != settings_.port) {
        portIndex_ = 0;
    }
    settings_ = std::move(settings);
    state_ = RoomClientState::Connecting;
    pending_ = Pending::None;

    ENetAddress address{};
    if (enet_address_set_host_ip(&address, settings_.host.c_str()) == 0) {
        Dial(address.host); // a numeric address needs no lookup
        return true;
    }
    if (IsReservedInvalidName(settings_.host)) {
        Log::Warning("Room client: cannot resolve the room server's address " + settings_.host);
        // Connect has accepted the attempt, so the failure is reported from the next BeginFrame;
        // the state stays Connecting until then.
        Later([this] { Ended(DisconnectCause::ConnectFailed); });
        return true;
    }
    auto resolution = std::make_shared<Resolution>();
    resolution_ = resolution;
    // The thread captures its own copy of the host name and a share of the result, nothing of the
    // client, so it can be detached and outlive it.
    std::thread([resolution, host = settings_.host] {
        ENetAddress found{};
        resolution->found = enet_address_set_host(&found, host.c_str()) == 0;
        resolution->host = found.host;
        resolution->done = true;
    }).detach();
    return true;
}

// Starts the connection; its outcome arrives later as an ENet event. The port rotates with the
// failures counted so far: base port 5000, 3 ports and portIndex_ 4 give 5000 + 4 % 3 = 5001.
void RoomClient::Dial(enet_uint32 host) {
    ENetAddress address{};
    address.host = host;
    address.port = static_cast<enet_uint16>(settings_.port + portIndex_ % settings_.portCount);
    peer_ = enet_host_connect(host_, &address, channelCount, 0);
    if (!peer_) {
        // Deferred because Connect may be the caller.
        Later([this] { Ended(DisconnectCause::ConnectFailed); });
        return;
    }
    auto timeout = Milliseconds(settings_.timeoutSeconds);
    // With equal minimum and maximum, ENet gives up once a reliable command has gone
    // unacknowledged for about timeoutSeconds, however its round-trip estimate develops.
    enet_peer_timeout(peer_, ENET_PEER_TIMEOUT_LIMIT, timeout, timeout);
    // Sends the connection request now instead of at the next frame's service call.
    enet_host_flush(host_);
    waited_ = 0;
}

void RoomClient::FinishResolution() {
    if (!resolution_ || !resolution_->done) {
        return;
    }
    auto resolution = std::move(resolution_);
    resolution_.reset();
    if (state_ != RoomClientState::Connecting) {
        return; // given up while the lookup ran
    }
    if (!resolution->found) {
        Log::Warning("Room client: cannot resolve the room server's address " + settings_.host);
        // Called directly, without Later: this already runs inside BeginFrame.
        Ended(DisconnectCause::ConnectFailed);
        return;
    }
    Dial(resolution->host);
}

// How the connection ends depends on how far it got. A lookup or an unanswered attempt is dropped
// on the spot and its end queued; an established connection closes in order, and its end arrives
// as a disconnect event.
void RoomClient::Disconnect() {
    switch (state_) {
    case RoomClientState::Disconnected:
    case RoomClientState::Disconnecting:
        return;
    case RoomClientState::Connecting:
        if (resolution_) {
            resolution_.reset(); // the lookup's answer is not waited for
            state_ = RoomClientState::Disconnecting;
            Later([this] { Ended(DisconnectCause::Requested); });
            return;
        }
        if (!peer_) {
            return; // the failure is already on its way
        }
        // ENet raises no disconnect event after this call, so the end has to be queued here.
        enet_peer_disconnect_now(peer_, static_cast<enet_uint32>(DisconnectCode::ClientLeaving));
        peer_ = nullptr;
        state_ = RoomClientState::Disconnecting;
        Later([this] { Ended(DisconnectCause::Requested); });
        return;
    case RoomClientState::Connected:
    case RoomClientState::Ready:
        // After what is queued (a leave, a last event); the server's acknowledgement ends it.
        state_ = RoomClientState::Disconnecting;
        enet_peer_disconnect_later(peer_, static_cast<enet_uint32>(DisconnectCode::ClientLeaving));
        enet_host_flush(host_);
        waited_ = 0;
        return;
    }
}

bool RoomClient::SetNickname(std::string nickname) {
    if (nickname.size() > maxTextBytes) {
        return Refuse("SetNickname", "the nickname is longer than 64 bytes");
    }
    // A name set while still connecting goes out with the Hello message.
    settings_.nickname = std::move(nickname);
    if (isReady()) {
        // The qualifier is needed because the member function hides the message type of the same
        // name.
        Send(Rooms::SetNickname{settings_.nickname}, true);
    }
    return true;
}

bool RoomClient::JoinRandomRoom(const std::vector<RoomProperty>& filter, int expectedMaxPlayers) {
    // Answers carry no request number here and are matched by pending_ alone, so a second
    // operation has to wait for the first.
    if (!isReady() || room_ || pending_ != Pending::None) {
        return Refuse("JoinRandomRoom",
                      room_ ? "already in a room" : "not ready, or another operation is pending");
    }
    // Zero is allowed here, unlike in CreateRoom. The range is checked before the cast to a byte,
    // which would turn 256 into 0.
    if (expectedMaxPlayers < 0 || expectedMaxPlayers > static_cast<int>(maxRoomPlayers)) {
        return Refuse("JoinRandomRoom", "the expected player maximum is out of range");
    }
    if (!Send(Rooms::JoinRandomRoom{static_cast<std::uint8_t>(expectedMaxPlayers), Views(filter)}, true)) {
        return Refuse("JoinRandomRoom", "the filter is over the protocol's limits");
    }
    // Set only once the message is queued; otherwise a failed send would leave the client waiting
    // for an answer and refusing further operations.
    pending_ = Pending::Join;
    return true;
}

bool RoomClient::CreateRoom(const RoomOptions& options) {
    if (!isReady() || room_ || pending_ != Pending::None) {
        return Refuse("CreateRoom",
                      room_ ? "already in a room" : "not ready, or another operation is pending");
    }
    if (options.maxPlayers < 1 || options.maxPlayers > static_cast<int>(maxRoomPlayers)) {
        return Refuse("CreateRoom", "the player maximum is out of range");
    }
    Rooms::CreateRoom message{static_cast<std::uint8_t>(options.maxPlayers),
                              options.isOpen,
                              options.isVisible,
                              options.emptyRoomTtlMs,
                              options.playerTtlMs,
                              Views(options.customProperties),
                              {options.lobbyProperties.begin(), options.lobbyProperties.end()}};
    if (!Send(message, true)) {
        return Refuse("CreateRoom", "the properties are over the protocol's limits");
    }
    pending_ = Pending::Create;
    return true;
}

bool RoomClient::SetRoomFlags(bool isOpen, bool isVisible) {
    // After a leave has been requested the room takes no more messages from here, though room_
    // stays until the server confirms.
    if (!isReady() || !room_ || pending_ == Pending::Leave) {
        return Refuse("SetRoomFlags", "not in a room");
    }
    Send(Rooms::SetRoomFlags{isOpen, isVisible}, true);
    // Recorded at once, since no message after the join reports these flags back.
    room_->isOpen = isOpen;
    room_->isVisible = isVisible;
    return true;
}

bool RoomClient::LeaveRoom() {
    if (!isReady() || !room_ || pending_ != Pending::None) {
        return Refuse("LeaveRoom", "not in a room, or already leaving");
    }
    Send(Rooms::LeaveRoom{}, true);
    // The room is kept until LeftRoom arrives, so events still on their way find their sender.
    pending_ = Pending::Leave;
    return true;
}

bool RoomClient::RaiseEvent(std::uint8_t code, std::span<const std::uint8_t> payload, bool reliable) {
    if (!isReady() || !room_ || pending_ == Pending::Leave) {
        return Refuse("RaiseEvent", "not in a room");
    }
    if (payload.size() > maxEventPayloadBytes) {
        return Refuse("RaiseEvent", "the payload is longer than the protocol allows");
    }
    return Send(Rooms::RaiseEvent{code, payload}, reliable);
}

// Needs a live peer_. False means the message did not encode, which is left to the caller to
// report, or that it could not be allocated or queued, which is logged here.
bool RoomClient::Send(const ClientMessage& message, bool reliable) {
    auto bytes = Encode(message);
    if (!bytes) {
        return false;
    }
    ENetPacket* packet =
        enet_packet_create(bytes->data(), bytes->size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet) {
        Log::Error("Room client: out of memory for a message");
        return false;
    }
    if (enet_peer_send(peer_, reliable ? reliableChannel : unreliableChannel, packet) != 0) {
        // ENet owns the packet only after a successful send; on failure it is still ours to free.
        enet_packet_destroy(packet);
        Log::Warning("Room client: a message could not be queued");
        return false;
    }
    // Flushing sends the message without waiting for the next frame, and a new exchange gets a
    // fresh waiting budget.
    enet_host_flush(host_);
    waited_ = 0;
    return true;
}

// Tells the pacer whether waiting could bring something. Once the waits since the last message
// sent or event received add up to WaitBudgetSeconds the answer is no, so a silent server cannot
// hold up the run.
bool RoomClient::HasInFlight() const {
    if (state_ == RoomClientState::Disconnected || waited_ >= WaitBudgetSeconds) {
        return false;
    }
    if (resolution_) {
        return false; // a name lookup is not waited for: its time is the name server's
    }
    // What has come in already settles what was awaited once the pump takes it.
    RoomClientState state = state_;
    Pending pending = pending_;
    for (const auto& [event] : incoming_) {
        if (event.type != ENET_EVENT_TYPE_RECEIVE || event.packet->dataLength == 0) {
            return false; // a connection made or ended: the pump acts on it first
        }
        switch (static_cast<MessageKind>(event.packet->data[0])) {
        case MessageKind::Welcome:
            state = RoomClientState::Ready;
            break;
        case MessageKind::JoinFailed:
        case MessageKind::CreateFailed:
        case MessageKind::RoomJoined:
        case MessageKind::LeftRoom:
            pending = Pending::None;
            break;
        default:
            break;
        }
    }
    if (state != RoomClientState::Ready || pending != Pending::None) {
        return true;
    }
    // Reliable events get no answer of their own, so they count as in flight until ENet has sent
    // them and seen them acknowledged.
    return peer_->reliableDataInTransit > 0 || !enet_list_empty(&peer_->outgoingCommands) ||
           !enet_list_empty(&peer_->sentReliableCommands);
}

// Blocks until the socket has data or the time is up, then only gathers what came in; listeners
// are left to BeginFrame.
void RoomClient::WaitForProgress(double seconds) {
    if (!host_ || !peer_) {
        return;
    }
    SystemClock wall;
    const double start = wall.Seconds();
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
    if (enet_socket_wait(host_->socket, &condition, Milliseconds(seconds)) == 0 &&
        (condition & ENET_SOCKET_WAIT_RECEIVE)) {
        TakeIn();
    }
    // Charges the time really spent, by the system clock, to the budget HasInFlight checks.
    waited_ += wall.Seconds() - start;
}

std::uint64_t RoomClient::droppedTotal() const {
    std::uint64_t total = 0;
    for (auto count : dropped_) {
        total += count;
    }
    return total;
}

void RoomClient::TakeIn() {
    ENetEvent event;
    // The zero time-out keeps this from blocking. The same call sends acknowledgements and repeats
    // lost packets, so the connection depends on its running regularly.
    while (host_ && enet_host_service(host_, &event, 0) > 0) {
        incoming_.push_back({event});
        waited_ = 0; // an answer came: what it leaves awaited is a new exchange
    }
}

// Reports finished lookups and queued notices before looking at the network. Both queues are moved
// to locals first, because a callback may call Connect or Disconnect and queue more; notices added
// that way run in the next frame.
void RoomClient::BeginFrame() {
    FinishResolution();
    auto notices = std::move(notices_);
    notices_.clear();
    for (auto& notice : notices) {
        notice();
    }
    TakeIn();
    auto incoming = std::move(incoming_);
    incoming_.clear();
    for (const auto& [event] : incoming) {
        Handle(event);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // Freed only after Handle returns, since the bytes being decoded lie in the packet.
            enet_packet_destroy(event.packet);
        }
    }
}

void RoomClient::Handle(const ENetEvent& event) {
    if (event.peer != peer_) {
        return; // a connection given up before the library reported on it
    }
    switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
        // Only the transport is up at this point. Room requests stay refused until the server
        // answers Hello with Welcome.
        state_ = RoomClientState::Connected;
        ConfigurePeer(peer_, Milliseconds(settings_.timeoutSeconds));
        Send(Hello{protocolVersion, settings_.appVersion, settings_.nickname}, true);
        Notify("OnConnected", [](RoomListener& l) { l.OnConnected(); });
        break;
    case ENET_EVENT_TYPE_DISCONNECT: {
        auto code = static_cast<DisconnectCode>(event.data);
        DisconnectCause cause = DisconnectCause::ConnectionLost;
        // The client's own state is tested before the server's code, so a close that was asked for
        // is Requested even if the server is shutting down. The code counts only once a connection
        // was established; a close with another code is ConnectionLost.
        if (state_ == RoomClientState::Disconnecting) {
            cause = DisconnectCause::Requested;
        } else if (state_ == RoomClientState::Connecting) {
            cause = DisconnectCause::ConnectFailed;
        } else if (code == DisconnectCode::ServerShutdown) {
            cause = DisconnectCause::ServerShutdown;
        } else if (code == DisconnectCode::IncompatibleProtocol) {
            cause = DisconnectCause::IncompatibleProtocol;
        }
        peer_ = nullptr;
        Ended(cause);
        break;
    }
    case ENET_EVENT_TYPE_RECEIVE:
        // Messages that arrive while disconnecting are ignored without being counted as dropped.
        if (state_ == RoomClientState::Connected || state_ == RoomClientState::Ready) {
            Receive({event.packet->data, event.packet->dataLength}, event.channelID);
        }
        break;
    case ENET_EVENT_TYPE_NONE:
        break;
    }
}

// Common end of failed, lost and requested connections. The state is reset before listeners are
// called, so OnDisconnected may call Connect again. A room still held is reported as left first.
void RoomClient::Ended(DisconnectCause cause) {
    if (cause == DisconnectCause::ConnectFailed) {
        ++portIndex_; // the next attempt tries the server's next host
    }
    state_ = RoomClientState::Disconnected;
    peer_ = nullptr;
    pending_ = Pending::None;
    if (room_) {
        room_.reset();
        localActor_ = 0;
        Notify("OnLeftRoom", [](RoomListener& l) { l.OnLeftRoom(); });
    }
    Notify("OnDisconnected", [cause](RoomListener& l) { l.OnDisconnected(cause); });
}

void RoomClient::Receive(std::span<const std::uint8_t> bytes, std::uint8_t channel) {
    auto decoded = DecodeServerMessage(bytes);
    if (!decoded) {
        Drop(decoded.error, "a message");
        return;
    }
    // Events alone may use the unreliable channel; the other messages change the client's state
    // and rely on arriving complete and in order.
    if (channel != reliableChannel && !std::holds_alternative<Event>(*decoded.message)) {
        Drop(DropReason::WrongChannel, "a message");
        return;
    }
    std::visit([this](const auto& message) { OnMessage(message); }, *decoded.message);
}

void RoomClient::OnMessage(const Welcome&) {
    // Accepted once per connection: a second Welcome finds the state Ready and is dropped.
    if (state_ != RoomClientState::Connected) {
        return Drop(DropReason::Unexpected, "a welcome");
    }
    state_ = RoomClientState::Ready;
    Notify("OnReady", [](RoomListener& l) { l.OnReady(); });
}

void RoomClient::OnMessage(const JoinFailed& message) {
    if (pending_ != Pending::Join) {
        return Drop(DropReason::Unexpected, "a failed join");
    }
    pending_ = Pending::None;
    Notify("OnJoinRandomFailed", [&](RoomListener& l) { l.OnJoinRandomFailed(message.error); });
}

void RoomClient::OnMessage(const CreateFailed& message) {
    if (pending_ != Pending::Create) {
        return Drop(DropReason::Unexpected, "a failed creation");
    }
    pending_ = Pending::None;
    Notify("OnCreateRoomFailed", [&](RoomListener& l) { l.OnCreateRoomFailed(message.error); });
}

void RoomClient::OnMessage(const RoomJoined& message) {
    // The answer must match the kind of request: a created room is dropped while a join is
    // pending. The local actor must be among the players, as isLocal is derived from it.
    bool asked = message.created ? pending_ == Pending::Create : pending_ == Pending::Join;
    bool listed =
        std::ranges::find(message.players, message.actor, &PlayerEntry::actor) != message.players.end();
    if (!asked || !listed) {
        return Drop(asked ? DropReason::Malformed : DropReason::Unexpected, "a room join");
    }
    Room room;
    room.id = message.roomId;
    room.maxPlayers = message.maxPlayers;
    room.isOpen = message.isOpen;
    room.isVisible = message.isVisible;
    room.customProperties = Owned(message.properties);
    room.lobbyProperties.assign(message.lobbyProperties.begin(), message.lobbyProperties.end());
    for (const auto& player : message.players) {
        room.players.push_back({player.actor, std::string(player.nickname), player.actor == message.actor});
    }
    // PlayerEntered inserts by binary search and relies on this order.
    std::ranges::sort(room.players, {}, &RoomPlayer::actor);
    room_ = std::move(room);
    localActor_ = message.actor;
    // Cleared before the callbacks, which may already use the new room or ask to leave it. A
    // creator hears OnCreatedRoom, then OnJoinedRoom.
    pending_ = Pending::None;
    if (message.created) {
        Notify("OnCreatedRoom", [](RoomListener& l) { l.OnCreatedRoom(); });
    }
    Notify("OnJoinedRoom", [](RoomListener& l) { l.OnJoinedRoom(); });
}

void RoomClient::OnMessage(const PlayerEntered& message) {
    if (!room_) {
        return Drop(DropReason::NotInRoom, "a player's arrival");
    }
    if (room_->FindPlayer(message.player.actor)) {
        return Drop(DropReason::Unexpected, "a player's arrival");
    }
    RoomPlayer player{message.player.actor, std::string(message.player.nickname), false};
    // Keeps the list sorted: actor 2 arriving among 1 and 3 goes between them.
    auto at = std::ranges::upper_bound(room_->players, player.actor, {}, &RoomPlayer::actor);
    room_->players.insert(at, player);
    Notify("OnPlayerEntered", [&](RoomListener& l) { l.OnPlayerEntered(player); });
}

void RoomClient::OnMessage(const PlayerLeft& message) {
    if (!room_) {
        return Drop(DropReason::NotInRoom, "a player's departure");
    }
    const RoomPlayer* found = room_->FindPlayer(message.actor);
    // The local player leaves only through LeftRoom or the end of the connection, never through
    // this message.
    if (!found || found->isLocal) {
        return Drop(DropReason::Unexpected, "a player's departure");
    }
    // Copied because the erase invalidates the pointer, while listeners still need the player.
    RoomPlayer player = *found;
    std::erase_if(room_->players, [&](const RoomPlayer& p) { return p.actor == message.actor; });
    Notify("OnPlayerLeft", [&](RoomListener& l) { l.OnPlayerLeft(player); });
}

void RoomClient::OnMessage(const LeftRoom&) {
    // A departure nobody asked for is dropped, and the room stays.
    if (pending_ != Pending::Leave) {
        return Drop(DropReason::Unexpected, "a room departure");
    }
    pending_ = Pending::None;
    room_.reset();
    localActor_ = 0;
    Notify("OnLeftRoom", [](RoomListener& l) { l.OnLeftRoom(); });
}

void RoomClient::OnMessage(const Event& message) {
    if (!room_) {
        return Drop(DropReason::NotInRoom, "an event");
    }
    const RoomPlayer* found = room_->FindPlayer(message.sender);
    // An event must come from another player known to be in the room.
    if (!found || found->isLocal) {
        return Drop(DropReason::UnknownSender, "an event");
    }
    RoomPlayer sender = *found;
    Notify("OnEvent", [&](RoomListener& l) { l.OnEvent(sender, message.code, message.payload); });
}

// Counts and logs a refused message; the connection goes on. The reason serves as the index into
// the counters.
void RoomClient::Drop(DropReason reason, std::string_view what) {
    ++dropped_[static_cast<std::size_t>(reason)];
    Log::Warning(std::string("Room client: dropped ") + std::string(what) + " from the server (" +
                 std::string(DropReasonName(reason)) + ")");
}

// The notice runs at a following BeginFrame, outside the call that queued it.
void RoomClient::Later(std::function<void()> notice) {
    notices_.push_back(std::move(notice));
}

void RoomClient::Notify(const char* callback, const std::function<void(RoomListener&)>& call) {
    // Iterates over a copy because callbacks may add or remove listeners. One added meanwhile
    // waits for the next notice; one removed is skipped, as it may no longer exist. An exception
    // is logged, and the remaining listeners are still called.
    for (RoomListener* listener : std::vector<RoomListener*>(listeners_)) {
        if (std::ranges::find(listeners_, listener) == listeners_.end()) {
            continue; // removed by an earlier callback
        }
        try {
            call(*listener);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in the room callback ") + callback + ": " + e.what());
        } catch (...) {
            Log::Error(std::string("Exception in the room callback ") + callback + ": unknown exception");
        }
    }
}

} // namespace Engine::Rooms
