#pragma once

#include "core/events/EventContext.h"
#include "core/managers/Manager.h"
#include "economy/playerinfo/INicknameHolder.h"
#include "engine/callback/Callback.h"
#include "engine/object/EngineObject.h"
#include "gameplay/match/IGameIdHolder.h"
#include "gameplay/match/IMatchSummary.h"

#include <string>
#include <vector>

class EventPropagator;
class FloatValue;
class ReferenceValue;
template <class T> class ValuePrimitive;
namespace Gameplay::Game {
class GameConfig;
}

// The match coordinator between the game and whichever multiplayer transport is active (the room
// service or the bot). The game raises asks on the bus and both transports answer with the same
// events; the coordinator turns the answers into game state: both nicknames, the match's id, the
// both-arenas-loaded handshake that starts a match, the relay of the local score, and the routing
// of the opponent's player card (checked first) and end-of-match gem summary. It also answers
// whether a transport is connected.
class MultiplayerManager : public Common::Managers::Manager, public INicknameHolder, public IGameIdHolder {
public:
    static constexpr const char* NickNameKey = "M.Nick";

    using ConnectionQuery = Engine::Callback<bool()>;

    // Default nicknames (the last one is never drawn for the player).
    std::vector<std::string> NickNames{"VODEVIZIV", "ZEVIDUVOREZA", "VIRADAZOVUZA"};
    // Scene data: the room-has-both-players signal, the both-on-the-arena signal, the running
    // scores, the selected arena and the current-weapon reference (copied into statistics).
    std::shared_ptr<EventPropagator> OpponentFounded;
    std::shared_ptr<EventPropagator> OpponentOnArena;
    std::shared_ptr<FloatValue> PlayerScore;
    std::shared_ptr<FloatValue> OpponentScore;
    std::shared_ptr<Gameplay::Game::GameConfig> GameConfig;
    std::shared_ptr<ReferenceValue> CurrentWeapon;
    // The end-of-match summary, handed over at assembly: cleared before each match and given the
    // opponent's rows.
    Engine::Ref<IMatchSummary> Summary;

    // This side's arena and the opponent's are loaded in the current match.
    bool SceneLoaded = false;
    bool OpponentSceneLoaded = false;

    std::string PlayerNickname() const override { return playerNickname; }
    // Stores the nickname ("M.Nick", saved at once), raises the set-nickname ask and posts it to the
    // nickname service.
    void SetPlayerNickname(const std::string& nickname) override;
    std::string OpponentNickname() const override { return opponentNickname; }
    // The current match's id; empty before the first room join of the run.
    const std::string& GameID() const override { return gameId; }

    // Each transport adds its connection query (an earlier copy of it removed first) and removes
    // it when it goes. CheckConnection asks every query in the order added and answers the last
    // one's answer; false while none is added.
    void AddConnectionQuery(const ConnectionQuery& query);
    void RemoveConnectionQuery(const ConnectionQuery& query);
    bool CheckConnection() const;

protected:
    // Picks the nickname and registers the listeners.
    void Init() override;
    void OnDestroy() override;

private:
    void InitPlayerInfo();
    void OnPlayerScoreChanged(float previous, ValuePrimitive<float>& score);
    void OponentFounded(const UEM::EventContext& context);
    void OpponentOnArenaCB(const UEM::EventContext& context);
    void PlayerOnArena(const UEM::EventContext& context);
    void OnOpponentScoreChanged(const UEM::EventContext& context);
    void OnOpponentPlayerInfo(const UEM::EventContext& context);
    void OnOpponentEndedGame(const UEM::EventContext& context);
    void OnConnected(const UEM::EventContext& context);
    void OnSendCollection(const UEM::EventContext& context);
    void OpponentLeftGame(const UEM::EventContext& context);
    void OnStartRoomSearch(const UEM::EventContext& context);
    void OnStopRoomSearch(const UEM::EventContext& context);
    void TryStartGameplay();
    void SendScore(bool reliably);
    // Registers (or removes) every listener of the coordinator.
    void SetListening(bool on);
    template <class T> void Hook(bool on, void (MultiplayerManager::*handler)(const UEM::EventContext&));

    std::string playerNickname;
    std::string opponentNickname;
    std::string gameId;
    std::vector<ConnectionQuery> connectionQueries;
    bool listening = false;
};
