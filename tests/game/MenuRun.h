#pragma once

#include "core/states/StateMachineManager.h"
#include "economy/chests/ClaimRerollableChestState.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "multiplayer/rooms/PUNWrapper.h"
#include "services/policy/PolicyPopupState.h"
#include "services/policy/PolicyPopupStateConnector.h"
#include "engine/scenes/SceneManager.h"
#include "game/GameContent.h"
#include "tests/support/FakeGameServer.h" // PumpUntil
#include "tests/support/LocalGameServer.h"
#include "tests/support/TestRuntime.h"
#include "tools/roomserver/RoomServerThread.h"
#include "ui/menu/MenuState.h"
#include "ui/menu/TabElementButton.h"
#include "ui/rateus/RateUsState.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// Steps of a whole run of the game from its boot scene, driven through its buttons.
namespace MenuRun {

// One start of the game from the boot scene on the data folder, against the game server and the
// room server on loopback.
inline std::unique_ptr<Testing::TestRuntime> Start(const std::filesystem::path& dataFolder,
                                                   const Testing::LocalGameServer& server,
                                                   const Tools::Rooms::RoomServerThread& rooms) {
    Engine::RuntimeConfig config;
    config.device.persistentDataPath = dataFolder;
    config.serverUrl = server.BaseUrl();
    config.roomServer = "127.0.0.1:" + std::to_string(rooms.port());
    auto run = std::make_unique<Testing::TestRuntime>(config);
    Game::RegisterGameContent();
    Engine::SceneManager::LoadScene(Engine::SceneManager::NameOfBuildIndex(0));
    return run;
}

// Whether the tab bar shows the mark on the button of that tab.
inline bool TabMarked(MainMenu::MenuState& menu, const Common::Managers::States::State* tab) {
    const auto& tabs = menu.SubStates();
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i].Get() == tab) {
            return menu.connector()->Buttons.at(i).Get()->ExclamationMark.Get()->activeSelf();
        }
    }
    return false;
}

// Looked up in the scenes: the service lookup would make a container of its own before the main
// scene is loaded.
inline Common::Managers::StateMachineManager* Machine() {
    return Engine::FindObjectOfType<Common::Managers::StateMachineManager>();
}
template <class T> bool Current() {
    Common::Managers::StateMachineManager* machine = Machine();
    return machine && machine->currentState() && machine->IsCurrentStateA<T>();
}
template <class T> T* Screen() {
    return Machine()->GetStateInstance<T>();
}
inline void Press(const Engine::Ref<Engine::Button>& button) {
    ASSERT_TRUE(button);
    button.Get()->onClick.Invoke();
}
// Steps frames of 50 ms until `done`, waiting between frames for the game server's replies and the
// room server's messages.
inline bool Pump(Testing::TestRuntime& run, const std::function<bool()>& done, int maxFrames = 5000) {
    return Testing::PumpUntil(
        run,
        [&] {
            if (auto* transport = Engine::FindObjectOfType<Multi::PUNWrapper>()) {
                transport->client().WaitForProgress(0.001);
            }
            return done();
        },
        maxFrames, 0.05);
}
// Steps until the main menu is on top, accepting the data-protection page when it comes.
inline bool ReachMenu(Testing::TestRuntime& run) {
    return Pump(run, [] {
        if (Current<States::PolicyPopupState>()) {
            Press(Screen<States::PolicyPopupState>()->connector()->rightButton);
        }
        return Current<MainMenu::MenuState>();
    });
}
// Steps until the main menu is back on top, closing the screens queued on the way (the claim
// screen, the after-win chest, the rate-us popup).
inline bool BackToMenu(Testing::TestRuntime& run) {
    return Pump(run, [] {
        if (Current<States::ClaimRewardsState>()) {
            Press(Screen<States::ClaimRewardsState>()->connector()->returnButton);
        } else if (Current<States::ClaimRerollableChestState>()) {
            Press(Screen<States::ClaimRerollableChestState>()->connector()->claimButton);
        } else if (Current<Common::GameUI::RateUsState>()) {
            Press(Screen<Common::GameUI::RateUsState>()->connector()->returnButton);
        }
        return Current<MainMenu::MenuState>();
    });
}

} // namespace MenuRun
