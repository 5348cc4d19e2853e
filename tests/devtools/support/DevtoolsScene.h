#pragma once

#include "core/states/State.h"
#include "core/states/StateMachineManager.h"
#include "devtools/developermode/DeveloperModeBehaviour.h"
#include "devtools/testssuite/TestsSuiteState.h"
#include "engine/gui/DevGui.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "tests/core/support/StateMachineScene.h"
#include "tests/support/TestRuntime.h"

#include <functional>
#include <optional>
#include <string>

namespace DevtoolsTesting {

// A screen to stand for the game's screens under the suite.
class PlainScreen : public Common::Managers::States::State {
public:
    void StartState(std::shared_ptr<Common::Managers::States::StartParameter>) override {}
    void UpdateState() override {}
    void FreezeState() override {}
    void UnfreezeState() override {}
    void FinishState() override {}
};

inline Engine::RuntimeConfig Config(bool developerBuild, bool developmentBuild = false, std::string serverUrl = {}) {
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.device.isDeveloperBuild = developerBuild;
    config.device.isDevelopmentBuild = developmentBuild;
    config.serverUrl = std::move(serverUrl);
    return config;
}

// A state machine starting on a plain screen, with the tests suite and developer mode as the
// game's assembly sets them up; `fill` adds more to the managers tree (its root).
inline Common::Managers::StateMachineManager*
StartDevtools(const std::function<void(Engine::GameObject* managers)>& fill = {}) {
    return CoreTesting::BuildStateMachine([&](Common::Managers::StateMachineManager* machine) {
        machine->startingState = Engine::GameObject::Create("Plain", machine->gameObject())->AddComponent<PlainScreen>();
        machine->AddDefaultState<Common::Utils::TestsSuite::TestsSuiteState>();
        machine->onInitialised = [] {
            Common::Behaviours::DeveloperModeBehaviour::get()->testsSuiteType =
                &Engine::Type::Of<Common::Utils::TestsSuite::TestsSuiteState>();
        };
        if (fill) {
            fill(machine->gameObject()->parent());
        }
    });
}

// A tap at a screen point (origin bottom-left): down in one frame, up in the next.
inline void Tap(Testing::TestRuntime& test, const Engine::Vector2& at) {
    Engine::InputSystem& input = Engine::InputSystem::Get();
    const int finger = input.BeginTouch(at);
    test.Frame();
    input.EndTouch(finger, at);
    test.Frame();
}

// A tap on the left or right half of a 1280-pixel-wide screen.
inline void TapHalf(Testing::TestRuntime& test, bool right) {
    Tap(test, {right ? 960.0f : 320.0f, 512.0f});
}

// The hidden sequence, tapped in full.
inline void TapSequence(Testing::TestRuntime& test) {
    for (bool right : Common::Behaviours::DeveloperModeBehaviour::leftRightTapCheatSequence) {
        TapHalf(test, right);
    }
}

// Taps the developer interface's button of that label as the last frame laid it out; false when
// the last frame had none.
inline bool TapButton(Testing::TestRuntime& test, const std::string& label) {
    std::optional<Engine::Vector2> at = Engine::DevGui::FindItem(Engine::DevGui::Item::Kind::Button, label);
    if (!at) {
        return false;
    }
    Tap(test, *at);
    test.Frame();
    return true;
}

} // namespace DevtoolsTesting
