/*
 * Drives a loading screen through three replaceable steps. StartState clears them, lets the start
 * parameter fill them and sets the time at which loading is due. UpdateState then runs
 * startLoading once, polls isLoaded and finally runs onLoaded. LoadScene and LoadStateAfter supply
 * the usual scene load and change of state.
 */
#include "core/screens/LoadLevelState.h"

#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"

#include <stdexcept>
#include <utility>

namespace States {

void LoadLevelState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> newParameter) {
    NimboUIState::StartState(newParameter);
    parameter = newParameter;
    startParameter = std::dynamic_pointer_cast<LoadLevelStateStartParameter>(std::move(newParameter));
    if (!startParameter) {
        throw std::invalid_argument(Engine::Type::OfObject(*this).FullName() + " needs a " +
                                    Engine::Type::Of<LoadLevelStateStartParameter>().FullName() +
                                    " to start!");
    }
    // Clearing first keeps a step of an earlier start from surviving when the new parameter leaves
    // it unset.
    startLoading = nullptr;
    isLoaded = nullptr;
    onLoaded = nullptr;
    startParameter->SetupLoadLevelState(*this);
    waitingToLoad = true;
    // A start at 10 s makes loading due at 12.1 s.
    loadIn = Engine::Time::realtimeSinceStartup() + loadDelay;
}

void LoadLevelState::UpdateState() {
    NimboUIState::UpdateState();
    if (Engine::Time::realtimeSinceStartup() > loadIn && waitingToLoad) {
        if (startLoading) {
            startLoading();
        }
        waitingToLoad = false;
    }
    // Checked after the loading step, so a step that makes isLoaded true at once completes in the
    // same update.
    if (isLoaded && isLoaded()) {
        if (onLoaded) {
            onLoaded();
        }
        // Dropping the check stops onLoaded from running again on the next update.
        isLoaded = nullptr;
    }
}

void LoadLevelState::LoadScene(const std::string& sceneName) {
    // isLoaded stays unset until the load has been requested, so the screen cannot finish during
    // the delay.
    startLoading = [this, sceneName] {
        Engine::AsyncOperationPtr load =
            Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
        isLoaded = [load] { return load && load->isDone(); };
    };
}

void LoadLevelState::LoadStateAfter(
    const Engine::Type* stateType,
    std::shared_ptr<Common::Managers::States::StartParameter> targetParameter) {
    if (!stateType) {
        throw std::invalid_argument(Engine::Type::OfObject(*this).FullName() +
                                    " has no state to load after!");
    }
    onLoaded = [stateType, targetParameter = std::move(targetParameter)] {
        // The state machine is looked up when loading has finished, not at setup; without one the
        // request is skipped.
        if (auto* machine = Common::Managers::Manager::Get<Common::Managers::StateMachineManager>()) {
            machine->SetState(*stateType, targetParameter);
        }
    };
}

} // namespace States
