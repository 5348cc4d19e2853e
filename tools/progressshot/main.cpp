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
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "services/policy/PolicyPopupState.h"
#include "services/policy/PolicyPopupStateConnector.h"
#include "tools/common/PosedGame.h"
#include "ui/menu/CollectionSubstate.h"
#include "ui/menu/MenuState.h"
#include "ui/menu/WeaponCard.h"
#include "ui/menu/WeaponSubstate.h"

#include <cstdio>
#include <filesystem>

namespace {

using Common::Managers::Manager;

// The game in a window, brought to the menu and given a player's progress, and the tabs posed.
class Pose {
public:
    bool hasWindow() const { return game.hasWindow(); }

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

    bool Shoot(const std::filesystem::path& file) { return game.Shoot(file); }
    void Run(double seconds) { game.Run(seconds); }

private:
    void Step() { game.Step(); }

    Tools::PosedGame game{"Progress", {}};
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
