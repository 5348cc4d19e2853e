#pragma once

namespace Common::Managers {
class StateMachineManager;
}
class DataAssetsManager;
namespace Multi {
class NoMultiPlaceholder;
}

namespace Game {

struct MatchAssets;
struct MatchTransports;

// The match's screens below the state machine, wired to the match's shared assets: the gameplay
// screen and the summary, both returning to the main menu (the summary handed to the match
// coordinator), and the screens the summary queues on the way back (the rewards, the after-win
// chest, the rate-us popup).
void AddMatchScreens(Common::Managers::StateMachineManager& stateMachine, const DataAssetsManager& registry,
                     const MatchAssets& assets, const MatchTransports& transports);
// The matchmaking screen below the state machine, wired to the opponent-found signal, the selected
// arena, the weapon item type, both transports and the main menu it returns to.
void AddMatchmakingScreen(Common::Managers::StateMachineManager& stateMachine, const DataAssetsManager& registry,
                          const MatchAssets& assets, const MatchTransports& transports);
// A start straight into a match against the bot in that arena: the main menu is the first screen
// (instead of the loading screen) and the match's start (DirectMatch) follows it.
void AddDirectMatch(Common::Managers::StateMachineManager& stateMachine, int arenaIndex, const MatchAssets& assets,
                    Multi::NoMultiPlaceholder* bot);

} // namespace Game
