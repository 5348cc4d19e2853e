#include "gameplay/match/SummaryState.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/payloads/MultiplayerEvents.h"
#include "core/events/values/EventPropagator.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "utilities/time/TimeScaleHelper.h"

using UEM::UniversalEventsMagistral;

void SummaryState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    NimboUIState::StartState(std::move(startParameter));
    if (Engine::Button* button = connector()->MenuButton.Get()) {
        Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*button, [this] { GoToMenu(); });
    }
    UniversalEventsMagistral::Instance().RaiseEvent<Events::SendCollectionAsk>(
        std::make_shared<const Events::SendCollectionAsk>(std::make_shared<const std::vector<SummaryData>>()), this,
        UniversalEventsMagistral::EventLifeTime::OneTime);
}

void SummaryState::FinishState() {
    NimboUIState::FinishState();
    settedOpponent = false;
    SummaryDatas.reset();
}

void SummaryState::ShowOpponentCollection(const Rows& rows) {
    if (rows && !rows->empty()) {
        SummaryDatas = rows;
    }
    settedOpponent = true;
}

void SummaryState::GoToMenu() {
    if (ResetEvent) {
        ResetEvent->RaiseEvent();
    }
    Engine::SceneManager::UnloadSceneAsync(Engine::SceneManager::GetActiveScene());
    if (auto* machine = Common::Managers::Manager::Get<Common::Managers::StateMachineManager>(); machine && menuState) {
        machine->PopStatesUntil(*menuState);
    }
    Common::Utils::TimeScaleHelper::SetValue(1);
    UniversalEventsMagistral::Instance().RaiseEvent<Events::GameOverEvent>(
        nullptr, this, UniversalEventsMagistral::EventLifeTime::OneTime);
}
