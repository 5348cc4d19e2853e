/*
 * Connects the local game and the active transport through bus events. A room join stores the
 * match id and the opponent's nickname and asks for the player's card to be sent; the opponent's
 * card passes a check before it is stored. Two flags record which arenas are loaded, and the
 * report that completes the pair starts the match with the id from the join, so the join has to
 * come first. A connected event clears the flags for the next match. The local score goes out on
 * each change and once more with the gem collection.
 */
#include "multiplayer/coordinator/MultiplayerManager.h"

#include "core/connection/PlayerId.h"
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/payloads/MultiplayerEvents.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "economy/items/ItemsManager.h"
#include "economy/currencies/CurrencyBalances.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/random/Random.h"
#include "multiplayer/coordinator/OpponentCardCheck.h"
#include "multiplayer/coordinator/RaiseEvent.h"
#include "services/nicknames/NicknamesManager.h"
#include "utilities/hashing/Md5Hasher.h"

#include <algorithm>

namespace {

using Bus = UEM::UniversalEventsMagistral;
using Common::Managers::Manager;

using Multi::Raise;

} // namespace

void MultiplayerManager::Init() {
    InitPlayerInfo();
    SetListening(true);
}

void MultiplayerManager::OnDestroy() {
    // Skips the removal when Init never registered the listeners.
    if (listening) {
        SetListening(false);
    }
}

void MultiplayerManager::InitPlayerInfo() {
    // A stored nickname wins. A drawn one is not stored here, so it is drawn again at each start
    // until SetPlayerNickname saves one.
    if (Engine::PlayerPrefs::HasKey(NickNameKey)) {
        playerNickname = Engine::PlayerPrefs::GetString(NickNameKey);
        return;
    }
    // The upper bound is left out of the draw: the list's last name is never the player's.
    const int index = Engine::Random::Range(0, static_cast<int>(NickNames.size()) - 1);
    // With three names the index is 0 or 1. An empty list is not indexed and leaves just the
    // underscore and the player id.
    playerNickname = (NickNames.empty() ? std::string() : NickNames[static_cast<size_t>(index)]) + "_" +
                     Common::Utils::PlayerId::GetId();
}

void MultiplayerManager::SetPlayerNickname(const std::string& nickname) {
    // Set before the ask is raised, so that a listener reading PlayerNickname already gets the new
    // name.
    playerNickname = nickname;
    Raise<Events::SetNicknameAsk>(this, nickname);
    Engine::PlayerPrefs::SetString(NickNameKey, nickname);
    Engine::PlayerPrefs::Save();
    if (auto* nicknames = Manager::Get<Common::Managers::NicknamesManager>()) {
        nicknames->SetNickname(nickname);
    }
}

template <class T>
void MultiplayerManager::Hook(bool on, void (MultiplayerManager::*handler)(const UEM::EventContext&)) {
    const auto callback = UEM::EventCallback::Bind(this, handler);
    if (on) {
        Bus::Instance().RegisterForEvent<T>(callback, Bus::EventLifeTime::OneTime, Bus::ListenerLifeTime::Game);
    } else {
        Bus::Instance().UnregisterForEvent<T>(callback);
    }
}

void MultiplayerManager::SetListening(bool on) {
    listening = on;
    // The score listener is tied to this value object and not to an event type. PlayerScore must
    // therefore be the same object when the listener is removed as when it was added.
    if (PlayerScore) {
        const auto callback = ValuePrimitive<float>::ChangeCallback::Bind(this, &MultiplayerManager::OnPlayerScoreChanged);
        if (on) {
            Bus::Instance().RegisterForEvent<float>(callback, *PlayerScore);
        } else {
            Bus::Instance().UnregisterForEvent<float>(callback, *PlayerScore);
        }
    }
    Hook<Events::JoinedRoomEvent>(on, &MultiplayerManager::OponentFounded);
    Hook<Events::OpponentLoadedArenaEvent>(on, &MultiplayerManager::OpponentOnArenaCB);
    Hook<Events::OpponentScoreChangedEvent>(on, &MultiplayerManager::OnOpponentScoreChanged);
    Hook<Events::OpponentSendedPlayerInfoEvent>(on, &MultiplayerManager::OnOpponentPlayerInfo);
    Hook<Events::OpponentEndedGameEvent>(on, &MultiplayerManager::OnOpponentEndedGame);
    Hook<Events::SendArenaLoadedAsk>(on, &MultiplayerManager::PlayerOnArena);
    Hook<Events::ConnectedEvent>(on, &MultiplayerManager::OnConnected);
    Hook<Events::SendCollectionAsk>(on, &MultiplayerManager::OnSendCollection);
    Hook<Events::LeftRoomEvent>(on, &MultiplayerManager::OpponentLeftGame);
    Hook<Events::StartRoomSearchEvent>(on, &MultiplayerManager::OnStartRoomSearch);
    Hook<Events::StopRoomSearchEvent>(on, &MultiplayerManager::OnStopRoomSearch);
}

void MultiplayerManager::AddConnectionQuery(const ConnectionQuery& query) {
    // Keeps a query in the list once and moves one that is added again to the end, where its
    // answer decides CheckConnection.
    RemoveConnectionQuery(query);
    connectionQueries.push_back(query);
}

void MultiplayerManager::RemoveConnectionQuery(const ConnectionQuery& query) {
    std::erase(connectionQueries, query);
}

bool MultiplayerManager::CheckConnection() const {
    bool connected = false;
    // Runs over a copy, so a query that adds or removes queries while being asked does not
    // invalidate the loop. Answers of true and then false give false.
    for (const auto& query : std::vector<ConnectionQuery>(connectionQueries)) {
        connected = query();
    }
    return connected;
}

void MultiplayerManager::SendScore(bool reliably) {
    // Sends the whole score, so a lost update is made good by the next one. The last score has no
    // successor, which is why OnSendCollection asks for reliable sending. Without a score value 0
    // is sent.
    Raise<Events::SendScoreAsk>(this, PlayerScore ? PlayerScore->Value() : 0.0f, reliably);
}

void MultiplayerManager::OnPlayerScoreChanged(float, ValuePrimitive<float>&) {
    SendScore(false);
}

void MultiplayerManager::OnSendCollection(const UEM::EventContext&) {
    SendScore(true);
}

void MultiplayerManager::OnOpponentScoreChanged(const UEM::EventContext& context) {
    if (auto changed = context.Translate<Events::OpponentScoreChangedEvent>(); changed && OpponentScore) {
        OpponentScore->SetValue(changed->NewScore);
    }
}

void MultiplayerManager::OponentFounded(const UEM::EventContext& context) {
    auto joined = context.Translate<Events::JoinedRoomEvent>();
    if (!joined) {
        return;
    }
    // Stored before the player count is checked, so a join into a room with one player already
    // renews the id. The nickname, the card and the signal wait for a join that reports two.
    gameId = joined->GameID;
    if (joined->PlayersInRoom <= 1) {
        return;
    }
    opponentNickname = joined->OpponentNickname;
    if (auto* playerInfo = Manager::Get<PlayerInfoManager>()) {
        Raise<Events::SendPlayerInfoAsk>(this, std::make_shared<const PlayerInfo>(playerInfo->LocalPlayerInfo));
    }
    if (OpponentFounded) {
        OpponentFounded->RaiseEvent();
    }
}

void MultiplayerManager::OnOpponentPlayerInfo(const UEM::EventContext& context) {
    auto* playerInfo = Manager::Get<PlayerInfoManager>();
    if (!playerInfo) {
        return;
    }
    auto sent = context.Translate<Events::OpponentSendedPlayerInfoEvent>();
    // An event without a card still reaches the check, as null, and the opponent is set to
    // whatever the check returns.
    playerInfo->SetOpponent(OpponentCardCheck::Check(sent ? sent->OpponentInfo.get() : nullptr,
                                                     playerInfo->LocalPlayerInfo,
                                                     Manager::Get<ItemVInventory::ItemsManager>()));
}

void MultiplayerManager::PlayerOnArena(const UEM::EventContext&) {
    // Either side may finish loading first; both handlers try to start, and the later one
    // succeeds.
    SceneLoaded = true;
    TryStartGameplay();
}

void MultiplayerManager::OpponentOnArenaCB(const UEM::EventContext&) {
    // A summary of this match starts clean.
    if (IMatchSummary* summary = Summary.Get()) {
        summary->FinishState();
    }
    OpponentSceneLoaded = true;
    TryStartGameplay();
}

void MultiplayerManager::OnConnected(const UEM::EventContext&) {
    // Both flags must fall together. If one stayed set, the next match would start as soon as the
    // other side had loaded.
    SceneLoaded = false;
    OpponentSceneLoaded = false;
}

void MultiplayerManager::TryStartGameplay() {
    // The flags stay set after a start, so a connected event has to come between two matches for
    // the handshake to wait again.
    if (!SceneLoaded || !OpponentSceneLoaded) {
        return;
    }
    if (OpponentOnArena) {
        OpponentOnArena->RaiseEvent();
    }
    auto* playerInfo = Manager::Get<PlayerInfoManager>();
    // Raised after the arena signal. An empty match id is sent as 0 instead of being hashed, and
    // the trophies are 0 without a player-info manager.
    Raise<Events::StartGameEvent>(
        this, Events::StartGameFields{.GameConfig = GameConfig,
                                      .CurrentWeapon = CurrentWeapon,
                                      .GameID = gameId.empty() ? 0 : Md5Hasher::GetHalfHash(gameId),
                                      .Cups = playerInfo ? playerInfo->LocalPlayerInfo.Trophies() : 0},
        Gameplay::CurrencyBalances::Current().Figures());
}

void MultiplayerManager::OnOpponentEndedGame(const UEM::EventContext& context) {
    auto ended = context.Translate<Events::OpponentEndedGameEvent>();
    if (IMatchSummary* summary = Summary.Get()) {
        summary->ShowOpponentCollection(ended ? ended->SummaryData : nullptr);
    }
}

void MultiplayerManager::OpponentLeftGame(const UEM::EventContext&) {
    if (IMatchSummary* summary = Summary.Get()) {
        // An opponent who left gets an empty list, not the null that OnOpponentEndedGame passes
        // when its event cannot be read.
        summary->ShowOpponentCollection(std::make_shared<const std::vector<SummaryData>>());
    }
}

void MultiplayerManager::OnStartRoomSearch(const UEM::EventContext&) {
    Raise<Events::StartMatchmakingEvent>(this, GameConfig, CurrentWeapon);
}

void MultiplayerManager::OnStopRoomSearch(const UEM::EventContext&) {
    // Reports the arena and weapon set at the moment of the stop, not those from the start of the
    // search.
    Raise<Events::CancelMatchmakingEvent>(this, GameConfig, CurrentWeapon);
}
