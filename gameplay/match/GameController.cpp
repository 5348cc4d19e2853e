/*
 * Counts a shared time value down each frame between a start signal and a single end. Awake fills
 * the value and subscribes, the signal sets a flag, and Update does the rest until the end flag
 * stops it. StartTimerEvent and GameTimer must be assigned, as they are used unchecked.
 */
#include "gameplay/match/GameController.h"

#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "engine/time/Time.h"
#include "gameplay/match/SummaryState.h"

namespace {
using StartCallback = Engine::Callback<void(const UEM::EventObjectPtr&)>;
}

void GameController::Awake() {
    GameTimer->SetValue(_GameTime);
    StartTimerEvent->OnEvent.Add(
        StartCallback::Bind(this, static_cast<void (GameController::*)(const UEM::EventObjectPtr&)>(
                                      &GameController::StartTimer)));
}

void GameController::OnDestroy() {
    StartTimerEvent->OnEvent.Remove(
        StartCallback::Bind(this, static_cast<void (GameController::*)(const UEM::EventObjectPtr&)>(
                                      &GameController::StartTimer)));
}

void GameController::StartTimer(const UEM::EventObjectPtr&) {
    StartTimer();
}

void GameController::StartTimer() {
    started_ = true;
}

void GameController::Update() {
    if (!started_ || ended_) {
        return;
    }
    GameTimer->SetValue(GameTimer->Value() - Engine::Time::deltaTime());
    // At 0.01 seconds left, a 0.02 second frame gives -0.01, which is reset to 0 before the end is
    // announced, so listeners never read a negative time.
    if (GameTimer->Value() < 0) {
        GameTimer->SetValue(0);
        EndGame();
        ended_ = true;
    }
}

void GameController::EndGame() {
    if (GameEndedEvent) {
        GameEndedEvent->RaiseEvent();
    }
    if (auto* machine = Common::Managers::Manager::Get<Common::Managers::StateMachineManager>()) {
        machine->PushState<SummaryState>();
    }
}
