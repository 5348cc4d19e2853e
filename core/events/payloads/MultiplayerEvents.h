#pragma once

#include "core/events/payloads/MultiEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The match records these payloads carry, shared and read-only: the features that raise and read
// the payloads include their definitions (gameplay/content, gameplay/match).
class PlayerInfo;
struct SummaryData;

// Multiplayer notifications and the requests to the active transport, all raised OneTime.
namespace Events {

// Without a payload: the transport connected.
class ConnectedEvent : public MultiEvent {
    ENGINE_TYPE(ConnectedEvent, MultiEvent)
};

// Without a payload: the connection dropped.
class DisconnectedEvent : public MultiEvent {
    ENGINE_TYPE(DisconnectedEvent, MultiEvent)
};

// Search a room for this arena.
class StartRoomSearchEvent : public MultiEvent {
    ENGINE_TYPE(StartRoomSearchEvent, MultiEvent)
public:
    explicit StartRoomSearchEvent(int32_t arenaIndex) : ArenaIndex(arenaIndex) {}

    int32_t ArenaIndex;
};

// Without a payload: stop searching.
class StopRoomSearchEvent : public MultiEvent {
    ENGINE_TYPE(StopRoomSearchEvent, MultiEvent)
};

class CreatedRoomEvent : public MultiEvent {
    ENGINE_TYPE(CreatedRoomEvent, MultiEvent)
public:
    explicit CreatedRoomEvent(bool success) : Success(success) {}

    bool Success;
};

struct JoinedRoomFields {
    int32_t PlayersInRoom = 0;
    bool IsLocalPlayer = false;
    std::string OpponentNickname;
    // The match id.
    std::string GameID;
};

// The local player joined a room (IsLocalPlayer) or another player entered it.
class JoinedRoomEvent : public MultiEvent, public JoinedRoomFields {
    ENGINE_TYPE(JoinedRoomEvent, MultiEvent)
public:
    explicit JoinedRoomEvent(JoinedRoomFields fields) : JoinedRoomFields(std::move(fields)) {}
};

// Without a payload: joining a room failed.
class FailedJoinRoomEvent : public MultiEvent {
    ENGINE_TYPE(FailedJoinRoomEvent, MultiEvent)
};

// A player left the room: the local one (LocalPlayer) or the other one.
class LeftRoomEvent : public MultiEvent {
    ENGINE_TYPE(LeftRoomEvent, MultiEvent)
public:
    explicit LeftRoomEvent(bool localPlayer) : LocalPlayer(localPlayer) {}

    bool LocalPlayer;
};

// Without a payload: the opponent has loaded the arena.
class OpponentLoadedArenaEvent : public MultiEvent {
    ENGINE_TYPE(OpponentLoadedArenaEvent, MultiEvent)
};

class OpponentScoreChangedEvent : public MultiEvent {
    ENGINE_TYPE(OpponentScoreChangedEvent, MultiEvent)
public:
    explicit OpponentScoreChangedEvent(float newScore) : NewScore(newScore) {}

    // The opponent's total score.
    float NewScore;
};

class OpponentSendedPlayerInfoEvent : public MultiEvent {
    ENGINE_TYPE(OpponentSendedPlayerInfoEvent, MultiEvent)
public:
    explicit OpponentSendedPlayerInfoEvent(std::shared_ptr<const ::PlayerInfo> opponentInfo)
        : OpponentInfo(std::move(opponentInfo)) {}

    std::shared_ptr<const ::PlayerInfo> OpponentInfo;
};

// The opponent's gem summary at the end of the match.
class OpponentEndedGameEvent : public MultiEvent {
    ENGINE_TYPE(OpponentEndedGameEvent, MultiEvent)
public:
    explicit OpponentEndedGameEvent(std::shared_ptr<const std::vector<::SummaryData>> summaryData)
        : SummaryData(std::move(summaryData)) {}

    std::shared_ptr<const std::vector<::SummaryData>> SummaryData;
};

// Without a payload: this side has loaded the arena.
class SendArenaLoadedAsk : public MultiAsk {
    ENGINE_TYPE(SendArenaLoadedAsk, MultiAsk)
};

class SendScoreAsk : public MultiAsk {
    ENGINE_TYPE(SendScoreAsk, MultiAsk)
public:
    SendScoreAsk(float score, bool reliability) : Score(score), Reliability(reliability) {}

    float Score;
    // Send reliably.
    bool Reliability;
};

class SendPlayerInfoAsk : public MultiAsk {
    ENGINE_TYPE(SendPlayerInfoAsk, MultiAsk)
public:
    explicit SendPlayerInfoAsk(std::shared_ptr<const ::PlayerInfo> info) : Info(std::move(info)) {}

    std::shared_ptr<const ::PlayerInfo> Info;
};

// The local gem summary.
class SendCollectionAsk : public MultiAsk {
    ENGINE_TYPE(SendCollectionAsk, MultiAsk)
public:
    explicit SendCollectionAsk(std::shared_ptr<const std::vector<::SummaryData>> data)
        : Data(std::move(data)) {}

    std::shared_ptr<const std::vector<::SummaryData>> Data;
};

class SetNicknameAsk : public MultiAsk {
    ENGINE_TYPE(SetNicknameAsk, MultiAsk)
public:
    explicit SetNicknameAsk(std::string nickname) : Nickname(std::move(nickname)) {}

    std::string Nickname;
};

// Never raised.
class LoadingArenaEvent : public MultiEvent {
    ENGINE_TYPE(LoadingArenaEvent, MultiEvent)
};

// Never raised.
class ArenaLoadedEvent : public MultiEvent {
    ENGINE_TYPE(ArenaLoadedEvent, MultiEvent)
};

// Never raised.
class GameplayStartedEvent : public MultiEvent {
    ENGINE_TYPE(GameplayStartedEvent, MultiEvent)
};

// Never raised.
class InSummaryEvent : public MultiEvent {
    ENGINE_TYPE(InSummaryEvent, MultiEvent)
};

} // namespace Events
