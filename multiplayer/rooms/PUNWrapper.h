#pragma once

#include "core/events/EventContext.h"
#include "engine/net/rooms/RoomClient.h"
#include "engine/net/rooms/RoomListener.h"
#include "engine/object/Component.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Multi {

// The room-service transport: it carries the coordinator's bus protocol over our room server. It
// connects when it starts, connects again by itself whenever the connection ends, finds or creates
// a two-player room for the asked arena, and relays the four game messages (arena loaded, score,
// gem summary, player card) to the other player of the room. The room callbacks raise their bus
// events whether or not the request listeners are registered; the matchmaking screen hands the
// requests to it (RegisterEvents) or to the bot. Every callback writes one "PUN: " line at error
// level, as the room service's progress is logged.
//
// A connection that ends on purpose (a stopped search, the end of a match) is made again at the
// next frame; one that could not be made or was lost is tried again after a delay that doubles
// from FirstRetrySeconds up to MaxRetrySeconds (real time), so a server that is down is not asked
// every frame. A game message of a size its code does not have, or of an unknown code, is dropped
// and counted (the room client drops what does not come from the other player of the room).
class PUNWrapper : public Engine::Component, public Engine::Rooms::RoomListener {
public:
    enum class PUNEventCode : std::uint8_t {
        Invalid = 0,
        GameplayLoaded = 1,
        PlayerScore = 2,
        GameEnded = 3,
        OponentInfo = 4,
    };
    enum class DroppedMessage : std::uint8_t {
        WrongSize,   // shorter or longer than its code's payload
        UnknownCode, // none of the four game messages
    };

    static constexpr const char* ArenaProperty = "arena";
    static constexpr int MaxPlayers = 2;
    // Set on the room by its creator: how long it outlives its last player, and how long a player
    // whose connection was lost keeps its place (milliseconds).
    static constexpr std::uint32_t EmptyRoomTtlMs = 1;
    static constexpr std::uint32_t PlayerTtlMs = 5;
    static constexpr double FirstRetrySeconds = 0.5;
    static constexpr double MaxRetrySeconds = 4;

    // The application version given at every connection: only equal versions meet.
    std::string GameVersion = "0";
    // The arena of the pending search; none when no search is pending.
    std::optional<std::int32_t> RoomSearchContext;

    // Connected to the room server and ready for operations.
    bool IsConnected();
    // Takes the bus requests (search, stop, the four sends, the end of a match), or hands them back.
    void RegisterEvents();
    void UnregisterEvents();

    Engine::Rooms::RoomClient& client() { return *client_; }
    std::uint64_t dropped(DroppedMessage reason) const { return dropped_[static_cast<std::size_t>(reason)]; }
    // When the next connection is tried (real time); none while connected or connecting.
    std::optional<double> nextConnectAt() const { return nextConnectAt_; }

    // The room callbacks.
    void OnConnected() override;
    void OnReady() override;
    void OnDisconnected(Engine::Rooms::DisconnectCause cause) override;
    void OnJoinRandomFailed(Engine::Rooms::RoomError error) override;
    void OnCreatedRoom() override;
    void OnCreateRoomFailed(Engine::Rooms::RoomError error) override;
    void OnJoinedRoom() override;
    void OnPlayerEntered(const Engine::Rooms::RoomPlayer& player) override;
    void OnPlayerLeft(const Engine::Rooms::RoomPlayer& player) override;
    void OnLeftRoom() override;
    void OnEvent(const Engine::Rooms::RoomPlayer& sender, std::uint8_t code,
                 std::span<const std::uint8_t> payload) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Init();
    void ConnectToServer();
    void StartSearchRoom(const UEM::EventContext& context);
    void StartSearchRoom(std::int32_t arenaIndex);
    void StopSearchRoom(const UEM::EventContext& context);
    void CreateRoom();
    void SendPlayerInfo(const UEM::EventContext& context);
    void SendArenaLoaded(const UEM::EventContext& context);
    void SendScore(const UEM::EventContext& context);
    void SendCollection(const UEM::EventContext& context);
    void GameEnded(const UEM::EventContext& context);
    bool HasOpponent() const;
    void Send(PUNEventCode code, std::span<const std::uint8_t> payload, bool reliable);
    void Drop(DroppedMessage reason, std::uint8_t code, std::size_t size);
    std::string GetOpponentNickname() const;
    std::string GameId() const;
    void RaiseJoined(bool isLocalPlayer);
    template <class T> void Hook(bool on, void (PUNWrapper::*handler)(const UEM::EventContext&));
    void SetListening(bool on);

    std::unique_ptr<Engine::Rooms::RoomClient> client_;
    bool initialised_ = false;
    bool joinedQuery_ = false;
    std::optional<double> nextConnectAt_;
    double retrySeconds_ = FirstRetrySeconds;
    std::array<std::uint64_t, 2> dropped_{};
};

} // namespace Multi
