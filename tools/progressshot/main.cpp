// Poses the main menu's progress tabs for their screenshots and writes them as PNG files into the
// given folder: the game started from its boot scene in a window (its data-protection page
// accepted), a player holding 80 coins, 3 common shards (the sword's) and an uncommon one, and a
// collection of gems gathered over a few matches; then the weapons tab (11-weapons-tab.png), the
// sword's upgrade panel (11-weapons-upgrade.png) and the collection tab with its counts and
// recipes (11-collection-tab.png). Needs a display: run it under
// xvfb-run -a -s '-screen 0 1280x1024x24'. Usage: progressshot FOLDER
#include "core/events/registry/DataAssetsManager.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "economy/collection/CollectionManager.h"
#include "economy/rewards/RewardType.h"
#include "engine/display/Display.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameContent.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "services/policy/PolicyPopupState.h"
#include "services/policy/PolicyPopupStateConnector.h"
#include "ui/menu/CollectionSubstate.h"
#include "ui/menu/MenuState.h"
#include "ui/menu/WeaponCard.h"
#include "ui/menu/WeaponSubstate.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using Common::Managers::Manager;
constexpr double FrameSeconds = 1.0 / 60.0;

class Pose {
public:
    Pose() : clock(std::make_shared<Engine::ManualClock>()) {
        Engine::RuntimeConfig config;
        config.clock = clock;
        config.persistentPreferences = false;
        config.seed = 7;
        config.timeZone = "UTC";
        // Nothing listens there: every server request fails at once.
        config.serverUrl = "http://127.0.0.1:9/";
        config.roomServer = "rooms.invalid:7420";
        runtime = std::make_unique<Engine::Runtime>(config);
        display = Engine::CreateWindowDisplay({"Progress", 1280, 1024, /*vsync=*/false, /*showFps=*/false});
        if (display) {
            runtime->AddSystem(display.get());
        }
        Game::RegisterGameContent();
        Engine::SceneManager::LoadScene(Engine::SceneManager::NameOfBuildIndex(0));
    }
    ~Pose() {
        runtime->Quit();
        if (display) {
            runtime->RemoveSystem(display.get());
        }
    }

    bool hasWindow() const { return display != nullptr; }

    // Steps until the main menu is on top (accepting the data-protection page); false when it
    // did not come within two minutes of game time.
    bool UntilMenu() {
        while (Engine::Time::timeAsDouble() < 120) {
            Step();
            auto* machine = Engine::FindObjectOfType<Common::Managers::StateMachineManager>();
            if (!machine || !machine->currentState()) {
                continue;
            }
            if (machine->IsCurrentStateA<States::PolicyPopupState>()) {
                machine->GetStateInstance<States::PolicyPopupState>()->connector()->rightButton.Get()->onClick.Invoke();
            }
            if (machine->IsCurrentStateA<MainMenu::MenuState>()) {
                menu = machine->GetStateInstance<MainMenu::MenuState>();
                return true;
            }
        }
        return false;
    }

    // What a player has after a few matches and chests.
    void Progress() const {
        const auto* registry = Manager::Get<DataAssetsManager>();
        registry->GetAsset<Rewards::RewardType>("Soft")->Claim(80);
        registry->GetAsset<Rewards::RewardType>("Shards.Common")->Claim(3);
        registry->GetAsset<Rewards::RewardType>("Shards.Uncommon")->Claim(1);
        struct Gathered {
            const char* crystal;
            const char* gem;
            int count;
        };
        auto& collection = Manager::Get<CollectionManager>()->GetCollection();
        for (const Gathered& gathered : {Gathered{"Red", "Chip", 14}, Gathered{"Red", "Cut", 5}, Gathered{"Red", "Jewel", 1},
                                         Gathered{"Green", "Chip", 9}, Gathered{"Green", "Cut", 3},
                                         Gathered{"Blue", "Chip", 6}, Gathered{"Blue", "Cut", 4},
                                         Gathered{"Blue", "Jewel", 2}, Gathered{"Yellow", "Chip", 3},
                                         Gathered{"Purple", "Cut", 1}}) {
            for (int i = 0; i < gathered.count; ++i) {
                collection.Add(registry->GetAsset<Crystals::CrystalType>(gathered.crystal),
                               registry->GetAsset<Crystals::GemType>(gathered.gem));
            }
        }
    }

    template <class T> T* Open() {
        menu->PushState<T>(true);
        Run(1.5); // the slide of the views and the cards coming one a frame
        return dynamic_cast<T*>(menu->CurrentSubState());
    }

    // Opens the sword's upgrade panel.
    bool OpenSwordUpgrade(MainMenu::WeaponSubstate& tab) {
        for (const auto& card : tab.connector()->WeaponCards) {
            if (card.Get() && card.Get()->NameText.Get()->text == "Sword" && card.Get()->UpgradeButton) {
                card.Get()->UpgradeButton.Get()->onClick.Invoke();
                Run(0.2);
                return true;
            }
        }
        return false;
    }

    bool Shoot(const std::filesystem::path& file) {
        display->CaptureNextFrame();
        Step();
        const auto& frame = display->capturedFrame();
        if (!frame || !frame->SavePng(file)) {
            return false;
        }
        std::printf("took %s\n", file.string().c_str());
        return true;
    }

    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FrameSeconds + 0.5); ++i) {
            Step();
        }
    }

private:
    void Step() {
        clock->Advance(FrameSeconds);
        runtime->Step();
    }

    std::shared_ptr<Engine::ManualClock> clock;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::Display> display;
    MainMenu::MenuState* menu = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: progressshot FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    Pose pose;
    if (!pose.hasWindow()) {
        std::fprintf(stderr, "progressshot: no window can be opened\n");
        return 1;
    }
    if (!pose.UntilMenu()) {
        std::fprintf(stderr, "progressshot: the main menu never came\n");
        return 1;
    }
    pose.Progress();
    auto* weapons = pose.Open<MainMenu::WeaponSubstate>();
    if (!weapons || !pose.Shoot(folder / "11-weapons-tab.png") || !pose.OpenSwordUpgrade(*weapons) ||
        !pose.Shoot(folder / "11-weapons-upgrade.png")) {
        std::fprintf(stderr, "progressshot: the weapons tab could not be posed\n");
        return 1;
    }
    weapons->CloseUpgrade();
    if (!pose.Open<MainMenu::CollectionSubstate>() || !pose.Shoot(folder / "11-collection-tab.png")) {
        std::fprintf(stderr, "progressshot: the collection tab could not be posed\n");
        return 1;
    }
    return 0;
}
