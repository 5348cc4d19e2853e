/*
 * Runs the caller's start action once the base screen has started, and the finish action before
 * the base screen finishes.
 */
#include "core/screens/DummyState.h"

#include <utility>

namespace States {

void DummyState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> parameter) {
    NimboUIState::StartState(parameter);
    // Another parameter type casts to null, which also replaces the parameter of an earlier start.
    startParameter = std::dynamic_pointer_cast<DummyStateStartParameter>(std::move(parameter));
    if (startParameter && startParameter->doOnStart) {
        startParameter->doOnStart();
    }
}

void DummyState::FinishState() {
    if (startParameter && startParameter->doOnFinish) {
        startParameter->doOnFinish();
    }
    NimboUIState::FinishState();
}

} // namespace States
