#pragma once

#include "core/events/EventContext.h"
#include "core/states/NimboUIState.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "multiplayer/matchmaking/MatchmakingStateConnector.h"

#include <memory>
#include <string>
#include <vector>

class EventPropagator;
namespace Engine {
class Type;
}
namespace Gameplay::Game {
class GameConfig;
}
namespace ItemVInventory {
class ItemType;
}

namespace Multi {

class NoMultiPlaceholder;
class PUNWrapper;

// The screen between the arena tab's start button and the match. It hands the match requests to
// the room-service transport, searches a room for the selected arena, shows the player's card and,
// until the real opponent's card arrives, a made-up opponent changing every 5 frames. After 8 s
// without an opponent it hands the requests to the bot and searches there (again every 8 s while
// still on top). Once an opponent is found it opens the match 2 s later; from then on the search
// is settled, so exactly one match opens. Cancelling returns to the menu; a lost connection or the
// opponent leaving returns there with a message.
class MatchmakingState : public States::NimboUIState<MatchmakingStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/MatchmakingStateConnector";
    static constexpr float toastTime = 2.5f;
    static constexpr const char* disconnectedText = "YOU ARE DISCONNECTED. PLEASE CHECK YOUR INTERNET CONNECTION";
    static constexpr int previewFrames = 5;
    static constexpr double openMatchDelay = 2;

    // Scene data: the opponent-found signal (the coordinator's), the selected arena, the item type
    // of the preview's weapons, the preview's exclusive upper bound of weapon levels, the two
    // transports and the main menu's state type (set by the game's assembly).
    std::shared_ptr<EventPropagator> OponentFoundEvent;
    std::shared_ptr<Gameplay::Game::GameConfig> GameConfig;
    const ItemVInventory::ItemType* weaponType = nullptr;
    int fakeMaxWeaponLevel = 10;
    Engine::Ref<PUNWrapper> multiConfig;
    Engine::Ref<NoMultiPlaceholder> botConfig;
    const Engine::Type* menuState = nullptr;

    // The preview's nicknames, copied from the coordinator at every start.
    std::vector<std::string> fakeOpponentNickames;
    Engine::RoutineHandle RandomOpponentInfo;
    // The real opponent's card is shown.
    bool OpponentSetted = false;
    // Seconds before the bot takes over, and the time searched with the current transport.
    float timeout = 8;
    float timer = 0;
    // An opponent was found: the match opens shortly.
    bool opponentFound = false;

    MatchmakingState() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void UpdateState() override;
    void FreezeState() override;
    void UnfreezeState() override;
    void FinishState() override;

    // The cancel button: back to the menu, the search stopped.
    void StopSearch();
    // Hands the requests to the bot and searches there.
    void ChangeToBot();

private:
    Engine::Routine SetRandomOpponentInfo();
    Engine::Routine OpenMatch();
    void ShowRandomOpponentInfo();
    void OnOpponentInfoChanged(const UEM::EventContext& context);
    void GoToGameplay(const UEM::EventObjectPtr& argument);
    void OnDisconnected(const UEM::EventContext& context);
    void OnLeftRoom(const UEM::EventContext& context);
    void BackToMenu(const std::string& key);
    void StopPreview();
    void RaiseStartRoomSearch();
    int32_t ArenaIndex() const;
    void ListenForFound(bool on);
    void ListenForDeparture(bool on);
};

// The screen's view template.
Engine::GameObject* BuildMatchmakingStateView(Engine::GameObject* parent);

} // namespace Multi
