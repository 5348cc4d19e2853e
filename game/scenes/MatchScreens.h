#pragma once

namespace Common::Managers {
class StateMachineManager;
}

namespace Game {

struct MatchAssets;

// The match's screens below the state machine, wired to the match's shared assets: the gameplay
// screen and the summary, both returning to the main menu.
void AddMatchScreens(Common::Managers::StateMachineManager& stateMachine, const MatchAssets& assets);

} // namespace Game
