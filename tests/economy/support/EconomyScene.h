/*
 * Assembles a small working economy for tests: settings, registry, currencies, chests, and a state
 * machine with its screens. The assets and reward kinds are made with the scene object and shared,
 * while the services come into being in Build, which registers the view templates first and then
 * adds the managers one after another under a common root. Callers can hook in more services at
 * the end of that step, when the earlier ones can already be found. The settings are stripped of
 * the shipped chest and reward tables, so a test sees only the values it sets itself.
 */
#pragma once

#include "ads/watchads/WatchXAdsPopUpState.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/managers/ManagersContainer.h"
#include "core/model/Settings.h"
#include "core/states/CanvasManager.h"
#include "core/states/State.h"
#include "core/states/StateMachineManager.h"
#include "economy/chests/Chest.h"
#include "economy/chests/ChestInfoState.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ChestModule.h"
#include "economy/chests/ChestSlotView.h"
#include "economy/chests/ClaimRerollableChestState.h"
#include "economy/currencies/CurrencyModule.h"
#include "economy/currencies/HardCurrencyManager.h"
#include "economy/currencies/TalloHardCurrency.h"
#include "economy/currencies/TalloSoftCurrency.h"
#include "economy/currencies/TalloSoftCurrencyManager.h"
#include "economy/rewards/ChestRewardType.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "economy/rewards/CurrencyRewardType.h"
#include "economy/rewards/LootModule.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "engine/resources/Resources.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/ModuleModelManager.h"
#include "ui/toasts/ToastManager.h"
#include "ui/toasts/views/ToasterView.h"

#include <functional>
#include <memory>

namespace EconomyTesting {

// The screen the chest queue shows its chests over, as the main menu is in the game.
class HomeState : public Common::Managers::States::State {
public:
    // The screen only has to exist as a place to return to, so its steps are empty.
    void StartState(std::shared_ptr<Common::Managers::States::StartParameter>) override {}
    void UpdateState() override {}
    void FreezeState() override {}
    void UnfreezeState() override {}
    void FinishState() override {}
};

// The economy's settings modules. Its settings leave out the chest and match-reward tables of the
// game's built-in settings (and its start grant), so that each test states those it reads.
class EconomyModel : public Testing::ModuleModelManager<Common::Managers::CurrencyModule, Common::Managers::LootModule,
                                                        Common::Managers::ChestModule> {
protected:
    void ConstructModulesAndStartDownload() override {
        // The base has to run first: the settings changed below belong to the model it sets up.
        ModuleModelManager::ConstructModulesAndStartDownload();
        Common::Model::Settings& settings = safeModel()->settings();
        const auto shipped = Engine::Resources::LoadJson("Game/settings");
        for (const char* kind : {"strings", "ints"}) {
            // A missing settings resource, or one without this section, leaves nothing to strip
            // and is no error.
            if (!shipped || !shipped->contains(kind)) {
                continue;
            }
            for (const auto& [key, value] : (*shipped)[kind].items()) {
                // A search that may only match at position 0 is a test for a prefix: a key such as
                // "rewards.win.0" is removed, while "free.hc.enabled" stays.
                if (key.rfind("chest.", 0) == 0 || key.rfind("rewards.", 0) == 0) {
                    settings.DeleteKey(key);
                }
            }
        }
        // With no start grant, the hard currency begins at what the store holds, so tests can
        // compare with plain totals.
        settings.SetInt("currency.hard.start.amount", 0);
    }
};

// The economy of the main scene on its settings modules: both currencies (named "Soft" and "Hard"
// as reward kinds), the chests "Wooden" and "Free" (the free one) with their reward kinds
// "Chest.Wooden" and "Chest.Free", the chest service, and the state machine with a home screen
// and the claim-rewards screen over a canvas, with toasts. Build() loads it on what the store
// holds; Settings() reach the modules.
struct EconomyScene {
    std::shared_ptr<Gameplay::TalloSoftCurrency> softAsset =
        std::make_shared<Gameplay::TalloSoftCurrency>("SoftCurrency");
    std::shared_ptr<Gameplay::TalloHardCurrency> hardAsset =
        std::make_shared<Gameplay::TalloHardCurrency>("HardCurrency");
    // Members are set up in the order of their declaration, so the assets have to stay above the
    // kinds built from them. The same holds for the wooden chest and its kind.
    std::shared_ptr<Rewards::CurrencyRewardType> soft = Kind(softAsset, "Soft");
    std::shared_ptr<Rewards::CurrencyRewardType> hard = Kind(hardAsset, "Hard");
    std::shared_ptr<Chests::Chest> wooden = std::make_shared<Chests::Chest>("Wooden");
    std::shared_ptr<Chests::Chest> free = std::make_shared<Chests::Chest>("Free");
    std::shared_ptr<Rewards::ChestRewardType> woodenKind = ChestKind(wooden);

    // Null until Build has run. The objects live in the loaded scene, and this struct does not own
    // them.
    EconomyModel* model = nullptr;
    Gameplay::TalloSoftCurrencyManager* coins = nullptr;
    Gameplay::HardCurrencyManager* stones = nullptr;
    Chests::ChestManager* chests = nullptr;
    Common::Managers::StateMachineManager* machine = nullptr;
    HomeState* home = nullptr;

    // `more` adds further services below the container (the registry is there to extend).
    void Build(bool withFreeChest = true, const std::function<void(Engine::GameObject* root)>& more = {}) {
        // Registered before the managers load, so that the templates can be found by path from the
        // start.
        RegisterViews();
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            model = CoreTesting::AddManager<EconomyModel>(root);
            // Each asset is listed under the name by which settings and recipes refer to it. The
            // kind of the free chest is made here and kept only by the registry, whereas the
            // wooden one is also a member for tests to claim.
            CoreTesting::AddManager<DataAssetsManager>(root)->AssetCategories = {{"Economy",
                                                              {{"SoftCurrency", softAsset},
                                                               {"HardCurrency", hardAsset},
                                                               {"Soft", soft},
                                                               {"Hard", hard},
                                                               {"Wooden", wooden},
                                                               {"Free", free},
                                                               {"Chest.Wooden", woodenKind},
                                                               {"Chest.Free", ChestKind(free)}}}};
            coins = CoreTesting::AddManager<Gameplay::TalloSoftCurrencyManager>(root);
            stones = CoreTesting::AddManager<Gameplay::HardCurrencyManager>(root);
            CoreTesting::AddManager<Common::Managers::CanvasManager>(root);
            // The toaster template is loaded by its path, which works only because RegisterViews
            // has already run.
            CoreTesting::AddManager<Common::GameUI::ToastManager>(root)->mainToasterTemplate =
                Engine::Resources::Load<Engine::Prefab>(Common::GameUI::ToasterTemplatePath);
            chests = CoreTesting::AddManager<Chests::ChestManager>(root);
            // A null chest turns the free chest off, while the asset stays in the registry either
            // way.
            chests->freeChest = withFreeChest ? free : nullptr;
            // The chest queue is told its screen by type, not by object, so this can be set before
            // the home screen exists.
            chests->queueResumeState = &Engine::Type::Of<HomeState>();
            machine = CoreTesting::AddManager<Common::Managers::StateMachineManager>(root);
            // The states go on the state machine's own object and not on the root.
            home = CoreTesting::AddManager<HomeState>(machine->gameObject());
            CoreTesting::AddManager<States::ClaimRewardsState>(machine->gameObject());
            CoreTesting::AddManager<States::WatchXAdsPopUpState>(machine->gameObject());
            machine->startingState = home;
            // Calling an empty function object throws, so the default argument has to be tested
            // for first. Running last lets the callback find every service added above.
            if (more) {
                more(root);
            }
        });
    }
    // Needs Build to have run, as the model is null before. It gives the settings object itself
    // and not a copy, so changes reach the modules.
    Common::Model::Settings& Settings() { return model->safeModel()->settings(); }

    // The view templates of the screens and widgets the scene holds, as the game registers them.
    static void RegisterViews() {
        using Engine::Resources;
        // Each path is tied to the function that builds its view. A screen added to the scene
        // needs its template listed here too, or loading it by path finds nothing.
        Resources::RegisterPrefab(Chests::ChestSlotTemplatePath, Chests::BuildChestSlotView);
        Resources::RegisterPrefab(States::ChestInfoState::viewTemplate, States::BuildChestInfoStateView);
        Resources::RegisterPrefab(States::ChestInfoState::slotTemplatePath, States::BuildChestInfoSlotView);
        Resources::RegisterPrefab(States::ChestInfoState::lineTemplatePath, States::BuildChestInfoLineView);
        Resources::RegisterPrefab(States::ClaimRewardsState::viewTemplate, States::BuildClaimRewardsStateView);
        Resources::RegisterPrefab(States::ClaimRewardsState::rewardRowTemplate, States::BuildRewardRowView);
        Resources::RegisterPrefab(States::ClaimRerollableChestState::viewTemplate,
                                  States::BuildClaimRerollableChestStateView);
        Resources::RegisterPrefab(Common::GameUI::ToasterTemplatePath, Common::GameUI::BuildToasterView);
        Resources::RegisterPrefab(States::WatchXAdsPopUpState::viewTemplate, States::BuildWatchXAdsPopUpStateView);
        Resources::RegisterPrefab(States::WatchXAdsPopUpState::pictureTemplate,
                                  States::BuildWatchXAdsPopUpPictureView);
    }

    static std::shared_ptr<Rewards::CurrencyRewardType>
    Kind(std::shared_ptr<Gameplay::CurrencyAsset> currency, const std::string& name) {
        auto kind = std::make_shared<Rewards::CurrencyRewardType>(name);
        // Set after construction, because the constructor takes only the name. The kind shares the
        // currency asset, so it pays into the same currency the scene registers.
        kind->currency = std::move(currency);
        return kind;
    }
    static std::shared_ptr<Rewards::ChestRewardType> ChestKind(std::shared_ptr<Chests::Chest> chest) {
        // The name is read before the next line moves the chest away; swapping the two would read
        // through an empty pointer. A chest named Wooden gives the kind "Chest.Wooden".
        auto kind = std::make_shared<Rewards::ChestRewardType>("Chest." + chest->AssetName());
        kind->chest = std::move(chest);
        return kind;
    }
};

} // namespace EconomyTesting
