#pragma once

#include "engine/net/rooms/Room.h"
#include "engine/net/rooms/RoomListener.h"
#include "engine/net/rooms/protocol/RoomMessages.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/InFlightIo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct _ENetEvent;
struct _ENetHost;
struct _ENetPeer;

namespace Engine::Rooms {

struct RoomClientSettings {
    std::string host = "127.0.0.1"; // a numeric address, or a name (resolved, blocking, at Connect)
    std::uint16_t port = 0;
    // A server with several hosts listens on consecutive ports; a connection that cannot be made
    // on one is tried on the next at the following Connect.
    int portCount = 1;
    std::string appVersion; // only clients of equal versions meet
    std::string nickname;
    double timeoutSeconds = 5; // to connect, and to notice a server that stopped answering
};

enum class RoomClientState {
    Disconnected,
    Connecting,    // the transport handshake
    Connected,     // the greeting is on its way
    Ready,         // ready for matchmaking, in a room or not
    Disconnecting, // waiting for the server to take the goodbye
};

// The engine's client of the room service: one connection to a room server, at most one room, and
// events to the other players of that room. Nothing here blocks (a host name is looked up on a thread of its own): the
// operations queue messages and return at once (false, with a warning in the log, when they are
// not possible now or their values are over the protocol's limits), and every outcome arrives
// through the listeners from the pump, which runs at the start of every frame of the runtime the
// client was made in. A run of fixed frames waits for the client's messages in flight through the
// runtime's frame pacer. A client must not outlive that runtime, nor be destroyed by its own
// callback.
//
// Messages from the server that are short, oversized, of an unknown kind, unexpected, or events
// from a player not in the room are dropped and counted (dropped()).
class RoomClient : public FrameSystem, public InFlightIo {
public:
    RoomClient();
    ~RoomClient() override;
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    void AddListener(RoomListener* listener);
    void RemoveListener(RoomListener* listener);

    // From Disconnected only.
    bool Connect(RoomClientSettings settings);
    // Leaves the room (OnLeftRoom), says goodbye and ends with OnDisconnected(Requested).
    void Disconnect();
    // Used from the next join or creation on.
    bool SetNickname(std::string nickname);

    // Joins the oldest open, visible, not full room holding every property of the filter (and, when
    // expectedMaxPlayers is not 0, of that maximum) among those of this application version, or
    // fails with NoMatchFound. Two clients can never take the same last place.
    bool JoinRandomRoom(const std::vector<RoomProperty>& filter, int expectedMaxPlayers = 0);
    bool CreateRoom(const RoomOptions& options);
    // A closed or invisible room is never found by random joins.
    bool SetRoomFlags(bool isOpen, bool isVisible);
    bool LeaveRoom();
    // To every other player of the room, never back to this one. Unreliable events may be lost and
    // a late one is dropped, never delivered out of order.
    bool RaiseEvent(std::uint8_t code, std::span<const std::uint8_t> payload, bool reliable);

    RoomClientState state() const { return state_; }
    bool isReady() const { return state_ == RoomClientState::Ready; }
    // The room this client is in; null when in none.
    const Room* room() const { return room_ ? &*room_ : nullptr; }
    std::uint32_t localActor() const { return localActor_; }
    const RoomClientSettings& settings() const { return settings_; }

    // Whether the client waits for the network: connecting, greeting, leaving or disconnecting,
    // awaiting the answer to a join or creation, or holding reliable messages not yet acknowledged;
    // false once that was waited for WaitBudgetSeconds since the last attempt, message or answer.
    bool HasInFlight() const override;
    // Waits until a datagram has arrived or `seconds` have passed (at once without a connection)
    // and takes in what arrived; the pump delivers it.
    void WaitForProgress(double seconds) override;

    std::uint64_t dropped(DropReason reason) const { return dropped_[static_cast<std::size_t>(reason)]; }
    std::uint64_t droppedTotal() const;

    // The pump: delivers what happened since the last frame.
    void BeginFrame() override;

private:
    enum class Pending { None, Join, Create, Leave };
    struct Incoming;   // a network event taken in, for the pump
    struct Resolution; // a lookup of the server's host name in progress

    void Dial(std::uint32_t host);
    void FinishResolution();
    void TakeIn();
    void Handle(const _ENetEvent& event);
    bool Send(const ClientMessage& message, bool reliable);
    void Receive(std::span<const std::uint8_t> bytes, std::uint8_t channel);
    void OnMessage(const Welcome& message);
    void OnMessage(const JoinFailed& message);
    void OnMessage(const CreateFailed& message);
    void OnMessage(const RoomJoined& message);
    void OnMessage(const PlayerEntered& message);
    void OnMessage(const PlayerLeft& message);
    void OnMessage(const LeftRoom& message);
    void OnMessage(const Event& message);
    void Drop(DropReason reason, std::string_view what);
    void Ended(DisconnectCause cause);
    void Later(std::function<void()> notice);
    void Notify(const char* callback, const std::function<void(RoomListener&)>& call);
    bool Refuse(const char* operation, const char* why) const;

    Runtime* runtime_;
    _ENetHost* host_ = nullptr;
    _ENetPeer* peer_ = nullptr;
    RoomClientState state_ = RoomClientState::Disconnected;
    RoomClientSettings settings_;
    int portIndex_ = 0;
    std::shared_ptr<Resolution> resolution_;
    Pending pending_ = Pending::None;
    // Wall seconds a fixed-frames run has waited since the last attempt, message or answer.
    double waited_ = 0;
    std::optional<Room> room_;
    std::uint32_t localActor_ = 0;
    std::vector<RoomListener*> listeners_;
    std::vector<std::function<void()>> notices_; // local outcomes, delivered by the next pump
    std::vector<Incoming> incoming_;
    std::array<std::uint64_t, dropReasonCount> dropped_{};
};

} // namespace Engine::Rooms
