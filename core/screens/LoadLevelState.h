#pragma once

#include "core/screens/LoadLevelStateConnector.h"
#include "core/screens/LoadLevelStateStartParameter.h"
#include "core/states/NimboUIState.h"
#include "engine/object/Type.h"

#include <functional>
#include <memory>
#include <string>

namespace States {

// A loading screen: 2.1 s of real time after it starts it runs its loading step (a scene load by
// default), then polls its loaded check every frame and, the first time it answers true, runs its
// loaded action, which normally replaces this screen with the target state. The start parameter,
// a LoadLevelStateStartParameter, fills the three at every start.
class LoadLevelState : public NimboUIState<LoadLevelStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/LoadLevelStateConnector";
    static constexpr float loadDelay = 2.1f;

    LoadLevelState() { uiTemplateResource = viewTemplate; }

    std::shared_ptr<Common::Managers::States::StartParameter> parameter;
    std::shared_ptr<LoadLevelStateStartParameter> startParameter;
    // Run once, loadDelay seconds after the start.
    std::function<void()> startLoading;
    // Polled every frame while set.
    std::function<bool()> isLoaded;
    // Run once when isLoaded first answers true.
    std::function<void()> onLoaded;
    // Real time since start when startLoading is due.
    float loadIn = 0;
    bool waitingToLoad = false;

    // Throws std::invalid_argument unless the parameter is a LoadLevelStateStartParameter.
    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void UpdateState() override;

    // The loading step becomes an additive asynchronous load of that scene, and the loaded check
    // whether that load has finished (never, when the scene is unknown).
    void LoadScene(const std::string& sceneName);
    // The loaded action becomes a request to set that state with that parameter; throws
    // std::invalid_argument without a state type.
    void LoadStateAfter(const Engine::Type* stateType,
                        std::shared_ptr<Common::Managers::States::StartParameter> targetParameter);
};

} // namespace States
