/*
 * Translates between bus events and a room client. Start creates the client and connects; after
 * that the client's callbacks drive the flow: readiness resumes a pending search, a failed join
 * creates a room, and a joined room or an arriving player ends the search. RoomSearchContext and
 * nextConnectAt_ carry unfinished work from one callback or frame to the next, and Update makes
 * the scheduled connection attempts. Requests come in through the handlers listed in SetListening,
 * while OnEvent decodes the other player's messages and raises them on the bus.
 */
#include "multiplayer/rooms/PUNWrapper.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/payloads/MultiplayerEvents.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "gameplay/content/PlayerInfo.h"
#include "gameplay/match/SummaryData.h"
#include "multiplayer/coordinator/MultiplayerManager.h"
#include "multiplayer/coordinator/RaiseEvent.h"
#include "multiplayer/rooms/GameMessages.h"
#include "utilities/time/LocalTicks.h"

#include <algorithm>

namespace Multi {

namespace {

using Bus = UEM::UniversalEventsMagistral;
using Common::Managers::Manager;
using namespace Engine::Rooms;

void Say(const std::string& line) {
    Engine::Log::Error("PUN: " + line);
}

// Built anew for adding and for removing, so removal relies on two queries bound to the same
// object and method being equal.
MultiplayerManager::ConnectionQuery Query(PUNWrapper* transport) {
    return MultiplayerManager::ConnectionQuery::Bind(transport, &PUNWrapper::IsConnected);
}

// At most `bytes` bytes of the text, not cutting a character of several bytes in two.
std::string Cut(std::string text, std::size_t bytes) {
    if (text.size() <= bytes) {
        return text;
    }
    // text[bytes] is the first byte left out. While it is a UTF-8 continuation byte (10xxxxxx),
    // the cut moves back: for the bytes 61 C3 A9 and a limit of 2, A9 continues C3, so the cut
    // falls to 1 and only 61 stays.
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
        --bytes;
    }
    text.resize(bytes);
    return text;
}

// The payload as hexadecimal digits, its first 32 bytes and the count of the rest.
std::string Hex(std::span<const std::uint8_t> payload) {
    static constexpr char digits[] = "0123456789abcdef";
    constexpr std::size_t shown = 32;
    std::string text;
    // The high half of a byte comes first, so 0x3F gives 3f. A payload of 40 bytes shows 64 digits
    // and then the count 8.
    for (std::size_t i = 0; i < std::min(payload.size(), shown); ++i) {
        text += digits[payload[i] >> 4];
        text += digits[payload[i] & 0xF];
    }
    if (payload.size() > shown) {
        text += " and " + std::to_string(payload.size() - shown) + " bytes more";
    }
    return text.empty() ? "no payload" : text;
}

double Now() {
    return Engine::Time::realtimeSinceStartupAsDouble();
}

} // namespace

void PUNWrapper::Start() {
    Init();
}

void PUNWrapper::Init() {
    // A second call would replace the client and add the query twice.
    if (initialised_) {
        return;
    }
    initialised_ = true;
    if (auto* coordinator = Manager::Get<MultiplayerManager>()) {
        coordinator->AddConnectionQuery(Query(this));
        joinedQuery_ = true;
    }
    client_ = std::make_unique<RoomClient>();
    // Added before connecting, so that no callback of the first attempt is missed.
    client_->AddListener(this);
    ConnectToServer();
}

void PUNWrapper::OnDestroy() {
    if (auto* coordinator = joinedQuery_ ? Manager::Get<MultiplayerManager>() : nullptr) {
        coordinator->RemoveConnectionQuery(Query(this));
    }
    UnregisterEvents();
    if (client_) {
        // The listener goes first; otherwise closing the client could call OnDisconnected on a
        // component that is being destroyed, raising events and scheduling a new connection.
        client_->RemoveListener(this);
        client_.reset(); // leaves the room and says goodbye at once
    }
}

bool PUNWrapper::IsConnected() {
    return client_ && client_->isReady();
}

void PUNWrapper::ConnectToServer() {
    // Cleared so that Update does not try again while this attempt runs; a refusal sets it again
    // below.
    nextConnectAt_.reset();
    const auto address = Common::Managers::ConnectionInfoManager::roomServer();
    RoomClientSettings settings;
    settings.host = address.host;
    settings.port = address.port;
    settings.portCount = address.portCount;
    settings.appVersion = GameVersion;
    if (!client_->Connect(settings)) {
        Say("ConnectToServer refused for " + address.ToString());
        nextConnectAt_ = Now() + retrySeconds_;
        // The wait just set uses the old delay and the doubling counts for the next one: 0.5, 1,
        // 2, then 4 seconds from there on. OnDisconnected shares this delay.
        retrySeconds_ = std::min(retrySeconds_ * 2, MaxRetrySeconds);
    }
}

void PUNWrapper::Update() {
    if (client_ && client_->state() == RoomClientState::Disconnected && nextConnectAt_ && Now() >= *nextConnectAt_) {
        ConnectToServer();
    }
}

// Both branches bind the same object and handler, which is what identifies the registration to
// remove.
template <class T> void PUNWrapper::Hook(bool on, void (PUNWrapper::*handler)(const UEM::EventContext&)) {
    const auto callback = UEM::EventCallback::Bind(this, handler);
    if (on) {
        Bus::Instance().RegisterForEvent<T>(callback, Bus::EventLifeTime::OneTime, Bus::ListenerLifeTime::Game);
    } else {
        Bus::Instance().UnregisterForEvent<T>(callback);
    }
}

// One list serves both directions, so a request added here is also handed back by
// UnregisterEvents.
void PUNWrapper::SetListening(bool on) {
    Hook<Events::SendScoreAsk>(on, &PUNWrapper::SendScore);
    Hook<Events::SendPlayerInfoAsk>(on, &PUNWrapper::SendPlayerInfo);
    Hook<Events::SendArenaLoadedAsk>(on, &PUNWrapper::SendArenaLoaded);
    Hook<Events::GameOverEvent>(on, &PUNWrapper::GameEnded);
    Hook<Events::SendCollectionAsk>(on, &PUNWrapper::SendCollection);
    Hook<Events::StartRoomSearchEvent>(on, &PUNWrapper::StartSearchRoom);
    Hook<Events::StopRoomSearchEvent>(on, &PUNWrapper::StopSearchRoom);
}

void PUNWrapper::RegisterEvents() {
    SetListening(true);
}

void PUNWrapper::UnregisterEvents() {
    SetListening(false);
}

// Searching and rooms.

void PUNWrapper::StartSearchRoom(const UEM::EventContext& context) {
    if (auto search = context.Translate<Events::StartRoomSearchEvent>()) {
        StartSearchRoom(search->ArenaIndex);
    }
}

void PUNWrapper::StartSearchRoom(std::int32_t arenaIndex) {
    // Stored before the checks, because OnReady reads it to repeat a search that could not start.
    // A client still in a room also returns early and keeps the arena for the next OnReady.
    RoomSearchContext = arenaIndex;
    if (!client_ || !client_->isReady() || client_->room()) {
        return; // issued again once the connection is ready
    }
    if (auto* coordinator = Manager::Get<MultiplayerManager>()) {
        client_->SetNickname(Cut(coordinator->PlayerNickname(), maxTextBytes));
    }
    // The filter uses the same property that CreateRoom sets, so two players asking for the same
    // arena can meet.
    client_->JoinRandomRoom({{ArenaProperty, arenaIndex}}, MaxPlayers);
}

void PUNWrapper::StopSearchRoom(const UEM::EventContext&) {
    // Must be cleared, or the OnReady after the automatic reconnection would start the stopped
    // search again.
    RoomSearchContext.reset();
    if (client_) {
        client_->Disconnect(); // leaves the room first
    }
}

void PUNWrapper::CreateRoom() {
    // The search may have been stopped while the join was under way; then no room is wanted.
    if (!RoomSearchContext) {
        return;
    }
    RoomOptions options;
    options.maxPlayers = MaxPlayers;
    options.customProperties = {{ArenaProperty, *RoomSearchContext}};
    // The order matters: RaiseJoined reads the game id back from index 1.
    options.lobbyProperties = {ArenaProperty, GameId()};
    options.emptyRoomTtlMs = EmptyRoomTtlMs;
    options.playerTtlMs = PlayerTtlMs;
    // A request refused on the spot raises the same event as OnCreateRoomFailed, so listeners
    // handle one kind of failure.
    if (!client_->CreateRoom(options)) {
        Raise<Events::CreatedRoomEvent>(this, false);
    }
}

std::string PUNWrapper::GameId() const {
    auto* playerInfo = Manager::Get<PlayerInfoManager>();
    const std::string ticks = std::to_string(Common::Utils::LocalTicksNow());
    const std::string nickname = playerInfo ? playerInfo->PlayerNickname() : std::string();
    // Only the nickname is shortened, so the ticks stay whole: with 18 digits, the name gets the
    // limit less 18 bytes. The subtraction is unsigned, so the limit must not be below the digit
    // count.
    return Cut(nickname, maxLobbyEntryBytes - ticks.size()) + ticks;
}

std::string PUNWrapper::GetOpponentNickname() const {
    const Room* room = client_ ? client_->room() : nullptr;
    if (!room) {
        return {};
    }
    auto other = std::ranges::find_if(room->players, [](const RoomPlayer& player) { return !player.isLocal; });
    return other == room->players.end() ? std::string() : other->nickname;
}

void PUNWrapper::RaiseJoined(bool isLocalPlayer) {
    const Room* room = client_->room();
    const int32_t players = room ? static_cast<int32_t>(room->players.size()) : 0;
    // A room with fewer than two lobby entries has no game id, and the event carries an empty one.
    const std::string gameId = room && room->lobbyProperties.size() > 1 ? room->lobbyProperties[1] : std::string();
    Raise<Events::JoinedRoomEvent>(this, Events::JoinedRoomFields{.PlayersInRoom = players,
                                                                  .IsLocalPlayer = isLocalPlayer,
                                                                  .OpponentNickname = GetOpponentNickname(),
                                                                  .GameID = gameId});
}

// Sending.

bool PUNWrapper::HasOpponent() const {
    // The local player is in the list too, so an opponent means at least two entries.
    const Room* room = client_ ? client_->room() : nullptr;
    return room && room->players.size() > 1;
}

// Needs an existing client; the callers check for it, directly or through HasOpponent.
void PUNWrapper::Send(PUNEventCode code, std::span<const std::uint8_t> payload, bool reliable) {
    client_->RaiseEvent(static_cast<std::uint8_t>(code), payload, reliable);
}

void PUNWrapper::SendScore(const UEM::EventContext& context) {
    auto ask = context.Translate<Events::SendScoreAsk>();
    if (ask && HasOpponent()) {
        // The asker decides whether a score is sent reliably; the other three messages always are.
        Send(PUNEventCode::PlayerScore, GameMessages::EncodeScore(ask->Score), ask->Reliability);
    }
}

void PUNWrapper::SendPlayerInfo(const UEM::EventContext& context) {
    auto ask = context.Translate<Events::SendPlayerInfoAsk>();
    if (ask && ask->Info && HasOpponent()) {
        Send(PUNEventCode::OponentInfo, GameMessages::EncodePlayerInfo(*ask->Info), true);
    }
}

void PUNWrapper::SendCollection(const UEM::EventContext& context) {
    auto ask = context.Translate<Events::SendCollectionAsk>();
    if (ask && HasOpponent()) {
        // Missing data goes out as an empty summary of zero bytes, which the receiver's OnEvent
        // turns back into a null pointer.
        Send(PUNEventCode::GameEnded, GameMessages::EncodeSummary(ask->Data ? *ask->Data : std::vector<SummaryData>{}),
             true);
    }
}

// Being in a room is enough here, while the other sends require an opponent.
void PUNWrapper::SendArenaLoaded(const UEM::EventContext&) {
    // Without a room it would go to nobody.
    if (client_ && client_->isReady() && client_->room()) {
        Send(PUNEventCode::GameplayLoaded, {}, true);
    }
}

// Nothing reconnects here: the requested disconnection reaches OnDisconnected, which schedules the
// next attempt.
void PUNWrapper::GameEnded(const UEM::EventContext&) {
    if (client_) {
        client_->Disconnect();
    }
}

// The room callbacks.

void PUNWrapper::OnConnected() {
    Say("OnConnected");
}

void PUNWrapper::OnReady() {
    Say("OnConnectedToMaster");
    // The delay starts over only at full readiness, so a server that accepts connections but drops
    // them before that point still faces growing waits.
    retrySeconds_ = FirstRetrySeconds;
    Raise<Events::ConnectedEvent>(this);
    if (RoomSearchContext) {
        StartSearchRoom(*RoomSearchContext);
    }
}

// Only sets a time; the connecting itself is left to Update, outside the client's callback.
void PUNWrapper::OnDisconnected(DisconnectCause cause) {
    Say("OnDisconnected " + std::string(DisconnectCauseName(cause)));
    if (cause == DisconnectCause::Requested) {
        nextConnectAt_ = Now(); // at once: the next frame
    } else {
        nextConnectAt_ = Now() + retrySeconds_;
        retrySeconds_ = std::min(retrySeconds_ * 2, MaxRetrySeconds);
    }
    // A connection that could not be made was never up: nothing dropped.
    if (cause != DisconnectCause::ConnectFailed) {
        Raise<Events::DisconnectedEvent>(this);
    }
}

void PUNWrapper::OnJoinRandomFailed(RoomError error) {
    Say("OnJoinRandomFailed " + std::string(RoomErrorName(error)));
    // Any join error leads here, whatever its kind. CreateRoom comes before the failure event, so
    // a refused creation raises its CreatedRoomEvent first.
    CreateRoom();
    Raise<Events::FailedJoinRoomEvent>(this);
}

void PUNWrapper::OnCreatedRoom() {
    Say("OnCreatedRoom");
    Raise<Events::CreatedRoomEvent>(this, true);
    // The search has its room; a leftover arena would make the next OnReady search again.
    RoomSearchContext.reset();
}

// The arena stays pending after this failure, so the next OnReady repeats the search.
void PUNWrapper::OnCreateRoomFailed(RoomError error) {
    Say("OnCreateRoomFailed " + std::string(RoomErrorName(error)));
    Raise<Events::CreatedRoomEvent>(this, false);
}

void PUNWrapper::OnJoinedRoom() {
    const Room* room = client_->room();
    Say("OnJoinedRoom " + std::to_string(room ? room->id : 0) + " with " +
        std::to_string(room ? room->players.size() : 0) + " players");
    RoomSearchContext.reset();
    RaiseJoined(true);
}

void PUNWrapper::OnPlayerEntered(const RoomPlayer& player) {
    Say("OnPlayerEnteredRoom " + std::to_string(player.actor) + " " + player.nickname);
    RoomSearchContext.reset();
    RaiseJoined(false);
    client_->SetRoomFlags(false, false);
}

void PUNWrapper::OnPlayerLeft(const RoomPlayer& player) {
    Say("OnPlayerLeftRoom " + std::to_string(player.actor) + " " + player.nickname);
    // False stands for the other player leaving; OnLeftRoom raises the same event with true for
    // the local one.
    Raise<Events::LeftRoomEvent>(this, false);
}

void PUNWrapper::OnLeftRoom() {
    Say("OnLeftRoom");
    Raise<Events::LeftRoomEvent>(this, true);
}

void PUNWrapper::OnEvent(const RoomPlayer& sender, std::uint8_t code, std::span<const std::uint8_t> payload) {
    Say("OnEvent " + std::to_string(code) + " from " + std::to_string(sender.actor) + ": " + Hex(payload));
    // The code is a raw byte, so it may match no enumerator: 9, for example, skips every case and
    // reaches the UnknownCode drop at the end, as Invalid does through its break.
    switch (static_cast<PUNEventCode>(code)) {
    case PUNEventCode::GameplayLoaded:
        if (!payload.empty()) {
            return Drop(DroppedMessage::WrongSize, code, payload.size());
        }
        Raise<Events::OpponentLoadedArenaEvent>(this);
        return;
    case PUNEventCode::PlayerScore:
        if (auto score = GameMessages::DecodeScore(payload)) {
            Raise<Events::OpponentScoreChangedEvent>(this, *score);
            return;
        }
        return Drop(DroppedMessage::WrongSize, code, payload.size());
    case PUNEventCode::GameEnded:
        if (auto rows = GameMessages::DecodeSummary(payload)) {
            // An empty summary is passed as null, so listeners must check the pointer before
            // reading rows.
            Raise<Events::OpponentEndedGameEvent>(
                this, rows->empty() ? nullptr : std::make_shared<const std::vector<SummaryData>>(std::move(*rows)));
            return;
        }
        return Drop(DroppedMessage::WrongSize, code, payload.size());
    case PUNEventCode::OponentInfo:
        if (auto info = GameMessages::DecodePlayerInfo(payload)) {
            // The decoded card gets its own shared, read-only copy, independent of the payload's
            // bytes.
            Raise<Events::OpponentSendedPlayerInfoEvent>(this, std::make_shared<const PlayerInfo>(*info));
            return;
        }
        return Drop(DroppedMessage::WrongSize, code, payload.size());
    case PUNEventCode::Invalid:
        break;
    }
    Drop(DroppedMessage::UnknownCode, code, payload.size());
}

void PUNWrapper::Drop(DroppedMessage reason, std::uint8_t code, std::size_t size) {
    // The reason is used as an index, so dropped_ needs a slot for each DroppedMessage value.
    ++dropped_[static_cast<std::size_t>(reason)];
    Engine::Log::Warning("Room transport: dropped a game message of code " + std::to_string(code) + " and " +
                         std::to_string(size) + " bytes (" +
                         (reason == DroppedMessage::WrongSize ? "wrong size" : "unknown code") + ")");
}

} // namespace Multi
