#pragma once

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/EventPropagator.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/GameContent.h"
#include "game/MatchAssets.h"
#include "game/scenes/MainScene.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/GameConfig.h"
#include "gameplay/match/GameplayState.h"
#include "tests/support/TestRuntime.h"
#include "ui/menu/MenuState.h"
#include "ui/toasts/Toast.h"
#include "ui/toasts/ToastManager.h"

#include <memory>
#include <string>
#include <vector>

namespace MatchTesting {

using Common::Managers::Manager;
using Bus = UEM::UniversalEventsMagistral;

// The game's main scene with the main menu on top, its match assets at hand, stepped by hand.
// Every frame it notes the gameplay screen's page and countdown text when they change, with the
// game time of the change.
class MainSceneMatch {
public:
    struct Change {
        std::string what;
        double at;
        bool operator==(const Change&) const = default;
    };

    // With no room service: the transport asks for a name that fails at once, whatever the
    // machine's name servers do, so no test waits on the deployment's room address.
    MainSceneMatch() : MainSceneMatch("rooms.invalid:7420") {}
    // With the room server of that address ("host:port").
    explicit MainSceneMatch(const std::string& roomServer) : test(RoomServerConfig(roomServer)) { Open(); }
    // With that configuration (a game server, a data folder of its own).
    explicit MainSceneMatch(Engine::RuntimeConfig config) : test(std::move(config)) { Open(); }

    static Engine::RuntimeConfig RoomServerConfig(const std::string& roomServer) {
        Engine::RuntimeConfig config;
        config.persistentPreferences = false;
        config.roomServer = roomServer;
        return config;
    }

    void Open() {
        Game::RegisterGameContent();
        Engine::SceneManager::LoadScene(Game::MainSceneName);
        machine = Manager::Get<Common::Managers::StateMachineManager>();
        registry = Manager::Get<DataAssetsManager>();
        assets = Game::MatchAssets::Find(*registry);
        machine->PushState<MainMenu::MenuState>();
        Frames(2);
        assets.startGame->OnEvent.Add(Engine::Callback<void(const UEM::EventObjectPtr&)>::FromLambda(
            [this](const UEM::EventObjectPtr&) { Note(starts, "start"); }));
    }

    // Selects the arena of that index and pushes the gameplay screen.
    void StartMatch(int arenaIndex = 0) {
        auto arenas = registry->GetAssetsFromCategory<ArenaConfig>(ArenaConfig::CategoryName);
        assets.gameConfig->_SelectedArena = arenas->at(static_cast<size_t>(arenaIndex));
        machine->PushState<States::GameplayState>();
    }

    void Frame(double seconds = 0.02) {
        test.Frame(seconds);
        if (auto* screen = gameplay(); screen && screen->connector()) {
            const auto* connector = screen->connector();
            if (Engine::GameObject* page = connector->ActivePage()) {
                NoteChange(pages, page->GetName());
            }
            if (const std::string& count = connector->_CountDownText.Get()->text; !count.empty()) {
                NoteChange(countdown, count);
            }
        }
    }
    void Frames(int count, double seconds = 0.02) {
        for (int i = 0; i < count; ++i) {
            Frame(seconds);
        }
    }
    void Run(double seconds) { Frames(static_cast<int>(seconds / 0.02 + 0.5)); }

    States::GameplayState* gameplay() const { return machine->GetStateInstance<States::GameplayState>(); }
    template <class T> bool IsCurrent() const { return machine->IsCurrentStateA<T>(); }
    // The text of the toast shown now; empty when none is.
    std::string Toast() const {
        auto* toasts = Manager::Get<Common::GameUI::ToastManager>();
        Common::GameUI::Toast* toaster = toasts ? toasts->toasterInstance() : nullptr;
        if (!toaster || !toaster->gameObject()->activeInHierarchy()) {
            return {};
        }
        return toaster->GetComponentInChildren<Engine::Text>()->text;
    }
    static bool ArenaLoaded(int buildIndex) { return Engine::SceneManager::GetSceneByBuildIndex(buildIndex) != nullptr; }

    template <class T> static void Raise(std::shared_ptr<const T> payload = nullptr) {
        Bus::Instance().RaiseEvent<T>(std::move(payload), nullptr, Bus::EventLifeTime::OneTime);
    }

    Testing::TestRuntime test;
    Common::Managers::StateMachineManager* machine = nullptr;
    DataAssetsManager* registry = nullptr;
    Game::MatchAssets assets;
    std::vector<Change> pages;
    std::vector<Change> countdown;
    std::vector<Change> starts;

private:
    void NoteChange(std::vector<Change>& list, const std::string& what) {
        if (list.empty() || list.back().what != what) {
            Note(list, what);
        }
    }
    static void Note(std::vector<Change>& list, const std::string& what) {
        list.push_back({what, Engine::Time::timeAsDouble()});
    }
};

} // namespace MatchTesting
