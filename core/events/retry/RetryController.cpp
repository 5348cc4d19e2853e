/*
 * Ties a list of resettable assets to the component's active period: enabling collects them,
 * starts listening for the retry event and saves their values, and each raise resets them through
 * Retry. Disabling only stops the listening and leaves the values as they are.
 */
#include "core/events/retry/RetryController.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/IResetable.h"
#include "engine/resources/Asset.h"

namespace {

// Registration and removal both build their callback here, so they name the same controller and
// method.
Engine::Callback<void(const UEM::EventObjectPtr&)> RetryListener(RetryController* controller) {
    return Engine::Callback<void(const UEM::EventObjectPtr&)>::Bind(controller, &RetryController::Retry);
}

} // namespace

void RetryController::OnEnable() {
    Resetables.clear();
    for (const std::shared_ptr<Engine::Asset>& asset : _Resetables) {
        // The cast gives null for empty entries and for assets that are not resettable, and both
        // are skipped.
        if (auto resetable = std::dynamic_pointer_cast<IResetable>(asset)) {
            Resetables.push_back(std::move(resetable));
        }
    }
    if (RetryEvent) {
        UEM::UniversalEventsMagistral::Instance().RegisterForEvent(RetryListener(this), *RetryEvent);
    }
    SaveValues();
}

void RetryController::OnDisable() {
    if (RetryEvent && UEM::UniversalEventsMagistral::Exist()) {
        UEM::UniversalEventsMagistral::Instance().UnregisterForEvent(RetryListener(this), *RetryEvent);
    }
}

void RetryController::SaveValues() {
    for (const std::shared_ptr<IResetable>& resetable : Resetables) {
        resetable->Save();
    }
}

void RetryController::ResetValues() {
    for (const std::shared_ptr<IResetable>& resetable : Resetables) {
        resetable->Reset();
    }
}

void RetryController::Retry(const UEM::EventObjectPtr& /*argument*/) {
    ResetValues();
}
