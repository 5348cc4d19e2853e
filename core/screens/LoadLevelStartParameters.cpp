/*
 * Each kind of start parameter fills the loading screen's startLoading, isLoaded and onLoaded,
 * through LoadScene and LoadStateAfter or by direct assignment. LoadLevelState::StartState clears
 * the three just before it calls SetupLoadLevelState.
 */
#include "core/screens/LoadLevelStartParameters.h"

#include "core/screens/LoadLevelState.h"

#include <utility>

namespace States {

void LoadLevelDefaultStartParameter::SetupLoadLevelState(LoadLevelState& state) const {
    state.LoadScene(sceneToLoadName);
    state.LoadStateAfter(stateType, nullptr);
}

void LoadLevelAndInitStateStartParameter::SetupLoadLevelState(LoadLevelState& state) const {
    state.LoadScene(sceneToLoadName);
    state.LoadStateAfter(stateType, parameter);
}

void LoadLevelAndCallbackStartParameter::SetupLoadLevelState(LoadLevelState& state) const {
    state.LoadScene(sceneToLoadName);
    state.LoadStateAfter(stateType, parameter);
    // Wraps the action that LoadStateAfter has just stored, so that call must come first.
    state.onLoaded = [changeState = std::move(state.onLoaded), action = onLoadAction] {
        changeState();
        if (action) {
            action();
        }
    };
}

void LoadLevelOnlyStateStartParameter::SetupLoadLevelState(LoadLevelState& state) const {
    // isLoaded is set only when the loading step runs; set at once, it would end the screen on its
    // first update, before loadDelay had passed.
    state.startLoading = [&state] { state.isLoaded = [] { return true; }; };
    state.LoadStateAfter(stateType, nullptr);
}

void LoadLevelCustomStartParameter::SetupLoadLevelState(LoadLevelState& state) const {
    state.isLoaded = isLoaded;
    state.onLoaded = onLoadAction;
    state.startLoading = startLoading;
}

} // namespace States
