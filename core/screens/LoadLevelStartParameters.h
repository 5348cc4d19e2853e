#pragma once

#include "core/screens/LoadLevelStateStartParameter.h"
#include "engine/object/Type.h"

#include <functional>
#include <memory>
#include <string>

namespace States {

// Loads a scene, then sets the target state without a parameter.
class LoadLevelDefaultStartParameter : public LoadLevelStateStartParameter {
public:
    std::string sceneToLoadName;
    const Engine::Type* stateType = nullptr;

    void SetupLoadLevelState(LoadLevelState& state) const override;
};

// Loads a scene, then sets the target state with `parameter`.
class LoadLevelAndInitStateStartParameter : public LoadLevelStateStartParameter {
public:
    std::string sceneToLoadName;
    const Engine::Type* stateType = nullptr;
    std::shared_ptr<Common::Managers::States::StartParameter> parameter;

    void SetupLoadLevelState(LoadLevelState& state) const override;
};

// Loads a scene, asks for the target state with `parameter`, then runs `onLoadAction`.
class LoadLevelAndCallbackStartParameter : public LoadLevelStateStartParameter {
public:
    std::string sceneToLoadName;
    const Engine::Type* stateType = nullptr;
    std::function<void()> onLoadAction;
    std::shared_ptr<Common::Managers::States::StartParameter> parameter;

    void SetupLoadLevelState(LoadLevelState& state) const override;
};

// Loads nothing: the target state follows the screen's wait.
class LoadLevelOnlyStateStartParameter : public LoadLevelStateStartParameter {
public:
    const Engine::Type* stateType = nullptr;

    void SetupLoadLevelState(LoadLevelState& state) const override;
};

// The caller's own loading step, loaded check and action once loaded (each may be empty).
class LoadLevelCustomStartParameter : public LoadLevelStateStartParameter {
public:
    std::function<void()> startLoading;
    std::function<bool()> isLoaded;
    std::function<void()> onLoadAction;

    void SetupLoadLevelState(LoadLevelState& state) const override;
};

} // namespace States
