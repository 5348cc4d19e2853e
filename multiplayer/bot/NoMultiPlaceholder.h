#pragma once

#include "core/events/EventContext.h"
#include "engine/object/Component.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Routine.h"
#include "gameplay/content/PlayerInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class EventPropagator;
namespace Events {
class GemCollectedEvent;
}
namespace Gameplay::Game {
class GameConfig;
}
namespace ItemVInventory {
class ItemType;
}
namespace Weapons {
class WeaponData;
}

namespace Multi {

// The bot transport: it answers the coordinator's bus protocol without any network and plays a
// computer opponent. It joins a made-up two-player room 0.1 s after a search request, makes up a
// card near the player's trophies with a weapon of the catalogue, reports its arena loaded at
// once, draws one gem every few seconds of the match for its score, hands its gem summary over
// 2 s after the player's, and reports itself connected again once the player leaves the summary.
class NoMultiPlaceholder : public Engine::Component {
public:
    static constexpr double SearchDelaySeconds = 0.1;
    static constexpr double CollectionDelaySeconds = 2;

    // Scene data: the selected arena, the item type the bot's weapon is drawn from, and the match's
    // start and end signals.
    std::shared_ptr<Gameplay::Game::GameConfig> gameConfig;
    const ItemVInventory::ItemType* weaponType = nullptr;
    std::shared_ptr<EventPropagator> StartGameEvent;
    std::shared_ptr<EventPropagator> GameEndedEvent;

    // The bot's gems of the current match, oldest first.
    std::vector<std::shared_ptr<const Events::GemCollectedEvent>> collectedGems;
    std::shared_ptr<Weapons::WeaponData> currentWeapon;
    PlayerInfo currentPlayerInfo{0, 0, 0, 0, 1};
    // Seconds between two bot gems.
    int32_t gemCollectInterval = 5;
    float currentScore = 0;

    // Registers the listeners and joins the coordinator's connection query.
    void Init();
    // Always connected.
    bool IsConnected() { return true; }
    // Takes the bus requests (and the match signals), or hands them back.
    void RegisterEvents();
    void UnregisterEvents();

protected:
    void OnDestroy() override;
    // One gem of the selected arena for the bot's weapon: a bare gem whose crystal type is drawn from
    // the arena's crystal chances as a spawner draws, whose gem type and score the crystal-death
    // system rolls and computes for the bot's weapon; kept in collectedGems, its score answered.
    // Without the crystal systems (or an arena) no gem is made, the draw scores 0 and a warning
    // says so once.
    virtual float DrawGem();

private:
    void StartSearchRoom(const UEM::EventContext& context);
    void StopSearchRoom(const UEM::EventContext& context);
    void GameEnded(const UEM::EventContext& context);
    void SendPlayerInfo(const UEM::EventContext& context);
    void SendArenaLoaded(const UEM::EventContext& context);
    void SendCollection(const UEM::EventContext& context);
    void StartBotScoringRoutine(const UEM::EventObjectPtr& argument);
    void StopBotScoringRoutine(const UEM::EventObjectPtr& argument);
    void SetupBot();
    void BotCollectGem();
    Engine::Routine JoinAfterDelay();
    Engine::Routine StartBot();
    Engine::Routine SendCollectionAfterDelay();
    template <class T> void Hook(bool on, void (NoMultiPlaceholder::*handler)(const UEM::EventContext&));
    void SetListening(bool on);
    // "No_multi" and the local date and time in 100-nanosecond ticks since the start of year 1.
    static std::string MakeGameId();

    Engine::RoutineHandle SearchDelay;
    Engine::RoutineHandle botScoringRoutine;
    bool joinedQuery = false;
    bool warnedNoSystems = false;
};

} // namespace Multi
