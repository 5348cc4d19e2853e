#pragma once

#include "core/states/StateMachineManager.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/GameContent.h"
#include "services/policy/PolicyPopupState.h"
#include "tests/support/TestRuntime.h"

#include <filesystem>

namespace AppTesting {

// One start of the game from the boot scene on the data folder, stepped by hand.
class GameStart {
public:
    explicit GameStart(const std::filesystem::path& data)
        : test({.persistentPreferences = true, .dataFolder = data}) {
        Game::RegisterGameContent();
        Engine::SceneManager::LoadScene(Engine::SceneManager::NameOfBuildIndex(0));
    }

    template <class T> bool IsCurrent() const {
        // Looked up in the scenes: the service lookup would make a container of its own before
        // the main scene is loaded.
        const auto* machine = Engine::FindObjectOfType<Common::Managers::StateMachineManager>();
        return machine && machine->IsCurrentStateA<T>();
    }
    // Runs frames until a T is the current screen, at most until `limit` seconds from start;
    // answers whether a consent popup was on top on the way.
    template <class T> bool RunUntil(double limit) {
        bool popupSeen = false;
        while (!IsCurrent<T>() && Engine::Time::realtimeSinceStartup() < limit) {
            test.Frame(0.1);
            popupSeen = popupSeen || IsCurrent<States::PolicyPopupState>();
        }
        return popupSeen;
    }
    // Taps the middle of the popup's accept button as a player would.
    void TapAccept() {
        auto* machine = Engine::FindObjectOfType<Common::Managers::StateMachineManager>();
        auto* popup = machine->GetStateInstance<States::PolicyPopupState>();
        const Engine::Rect bounds =
            Engine::GetRectTransform(popup->connector()->rightButton->gameObject())->WorldBounds();
        Engine::InputSystem& input = Engine::InputSystem::Get();
        const int finger = input.BeginTouch(bounds.center());
        test.Frame(0.1);
        input.EndTouch(finger, bounds.center());
        test.Frame(0.1);
    }

    Testing::TestRuntime test;
};

} // namespace AppTesting
