/*
 * Looks up the state machine on each call and, through it, tells whether the rankings tab is in
 * front or puts a mark on it.
 */
#include "game/RankingsTabPlace.h"

#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "ui/menu/MenuState.h"
#include "ui/menu/RankingsSubstate.h"

namespace Game {

namespace {

Common::Managers::StateMachineManager* Machine() {
    return Common::Managers::Manager::Get<Common::Managers::StateMachineManager>();
}

} // namespace

bool RankingsTabPlace::RankingsTabOnTop() const {
    auto* machine = Machine();
    // The current state is tested for null before its type is asked. The menu must be the current
    // state itself, so a state covering it gives false.
    if (!machine || !machine->currentState() || !machine->IsCurrentStateA<MainMenu::MenuState>()) {
        return false;
    }
    const auto* menu = machine->GetStateInstance<MainMenu::MenuState>();
    return menu && menu->IsCurrentSubStateA<MainMenu::RankingsSubstate>();
}

void RankingsTabPlace::MarkRankingsTab() {
    if (auto* machine = Machine()) {
        if (auto* tab = machine->GetStateInstance<MainMenu::RankingsSubstate>()) {
            tab->SetExclamationMarkVisible();
        }
    }
}

} // namespace Game
