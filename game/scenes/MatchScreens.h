#pragma once

namespace Common::Managers {
class StateMachineManager;
}
namespace Multi {
class NoMultiPlaceholder;
}

namespace Game {

struct MatchAssets;

// The match's screens below the state machine, wired to the match's shared assets: the gameplay
// screen and the summary, both returning to the main menu.
void AddMatchScreens(Common::Managers::StateMachineManager& stateMachine, const MatchAssets& assets);
// A start straight into a match against the bot in that arena: the main menu is the first screen
// (instead of the loading screen) and the match's start (DirectMatch) follows it.
void AddDirectMatch(Common::Managers::StateMachineManager& stateMachine, int arenaIndex, const MatchAssets& assets,
                    Multi::NoMultiPlaceholder* bot);

} // namespace Game
