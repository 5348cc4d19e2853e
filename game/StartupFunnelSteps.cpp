/*
 * Reports a player's first steps after launch to the startup funnel. Start raises the scene step
 * and subscribes to movement, Update polls the state machine for the loading screen and the menu,
 * and the movement handler raises its step and unsubscribes. The flags keep the polled steps from
 * being raised twice.
 */
#include "game/StartupFunnelSteps.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/managers/Manager.h"
#include "core/screens/LoadingState.h"
#include "core/states/StateMachineManager.h"
#include "services/stats/StartupFunnelStatsReporter.h"
#include "ui/menu/MenuState.h"

namespace Game {

using Bus = UEM::UniversalEventsMagistral;
using Common::Managers::StartupFunnelActionType;
using Common::Managers::StartupFunnelStatsReporter;

namespace {
void Raise(StartupFunnelActionType action) {
    StartupFunnelStatsReporter::Instance()->RaiseFunnelEvent(action);
}
} // namespace

void StartupFunnelSteps::Start() {
    Raise(StartupFunnelActionType::MAIN_SCENE_LOADED);
    Bus::Instance().RegisterForEvent<Events::MovementStateChangedEvent>(
        UEM::EventCallback::Bind(this, &StartupFunnelSteps::OnMovementStateChanged), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
    listening = true;
}

void StartupFunnelSteps::Update() {
    // Once both steps are reported, later frames skip the manager lookup.
    if (titleShown && menuOpened) {
        return;
    }
    const auto* machine = Common::Managers::Manager::Get<Common::Managers::StateMachineManager>();
    if (!machine) {
        return;
    }
    if (!titleShown && machine->IsCurrentStateA<States::LoadingState>()) {
        titleShown = true;
        Raise(StartupFunnelActionType::TITLE_SHOWN);
    }
    // Independent of the title step: if no update saw the loading screen, the menu is still
    // reported and polling goes on.
    if (!menuOpened && machine->IsCurrentStateA<MainMenu::MenuState>()) {
        menuOpened = true;
        Raise(StartupFunnelActionType::MENU_OPENED);
    }
}

void StartupFunnelSteps::OnMovementStateChanged(const UEM::EventContext&) {
    Raise(StartupFunnelActionType::PLAYER_MOVED);
    StopListening();
}

void StartupFunnelSteps::OnDestroy() {
    StopListening();
}

void StartupFunnelSteps::StopListening() {
    // The flag makes a repeated call harmless, and the bus may already be gone at shutdown.
    if (listening && Bus::Exist()) {
        Bus::Instance().UnregisterForEvent<Events::MovementStateChangedEvent>(
            UEM::EventCallback::Bind(this, &StartupFunnelSteps::OnMovementStateChanged));
    }
    listening = false;
}

} // namespace Game
