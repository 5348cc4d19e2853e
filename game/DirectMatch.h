#pragma once

#include "core/events/EventContext.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <optional>
#include <string>

class EventPropagator;
namespace Gameplay::Game {
class GameConfig;
}
namespace Multi {
class NoMultiPlaceholder;
}

namespace Game {

// The start of a run made with --match: once the main scene's services are up and the main menu
// is the screen, it selects the arena, hands the match requests to the bot, asks for a room and
// pushes the gameplay screen as soon as the bot has joined, without the matchmaking screen. It
// logs the match's start and end signals ("Match started", "Match ended after ... s of play").
class DirectMatch : public Engine::Component {
public:
    int arenaIndex = 0;
    Engine::Ref<Multi::NoMultiPlaceholder> bot;
    std::shared_ptr<Gameplay::Game::GameConfig> gameConfig;
    std::shared_ptr<EventPropagator> opponentFounded;
    std::shared_ptr<EventPropagator> startGame;
    std::shared_ptr<EventPropagator> gameEnded;

    // Why a match in that arena cannot be played (no arena has the index), read from the game's
    // arena content; none when it can. Needs a runtime for the built-in resources.
    static std::optional<std::string> Refusal(int arenaIndex);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Begin();
    void OnOpponentFounded(const UEM::EventObjectPtr& argument);
    void OnStartGame(const UEM::EventObjectPtr& argument);
    void OnGameEnded(const UEM::EventObjectPtr& argument);

    bool pushed = false;
    double startedAt = -1;
};

} // namespace Game
