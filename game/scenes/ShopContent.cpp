/*
 * Loads the offers and shop products and builds the tabs that show them. Catalogue names are
 * resolved to assets through a lookup over the registry, so the registry is filled first. Each
 * shop tab gets a fragment on its own object with its share of the products, and the two currency
 * managers get callbacks that bring the player to the matching tab.
 */
#include "game/scenes/ShopContent.h"

#include "core/events/registry/DataAssetsManager.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "economy/currencies/HardCurrencyManager.h"
#include "economy/currencies/TalloSoftCurrencyManager.h"
#include "economy/offerpacks/OfferpackCatalogue.h"
#include "economy/offerpacks/OfferpackManager.h"
#include "economy/shop/ShopCatalogue.h"
#include "economy/shop/ShopFragment.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "engine/resources/Resources.h"
#include "game/scenes/AddManager.h"
#include "game/scenes/RegisteredAsset.h"
#include "ui/menu/MenuState.h"
#include "ui/menu/OfferpackSubstate.h"
#include "ui/menu/shop/ShopSubstate.h"

namespace Game {

namespace {

using Common::Managers::Manager;
using Common::Managers::StateMachineManager;

// The returned function holds a reference to the registry, not a copy, so it must not be used
// after the registry is gone. An unknown name gives null.
std::function<std::shared_ptr<Engine::Asset>(const std::string&)> Finder(const DataAssetsManager& registry) {
    return [&registry](const std::string& name) { return RegisteredAsset<Engine::Asset>(registry, name); };
}

template <class T> T* AddTab(MainMenu::MenuState& menu, const char* name, const char* key, const char* icon) {
    auto* tab = Engine::GameObject::Create(Engine::Type::Of<T>().Name(), menu.gameObject())
                    ->template AddComponent<T>();
    tab->_Name = name;
    tab->_TranslationKey = key;
    tab->substateSprite = Engine::Resources::Load<Engine::Sprite>(icon);
    return tab;
}

// Opens the shop tab T over whatever covers the menu; false when the menu is not on the stack.
template <class T> bool OpenShopTab() {
    // The state machine and menu are looked up at the time of the call, so the callbacks store no
    // pointers that could go stale.
    auto* machine = Manager::Get<StateMachineManager>();
    auto* menu = machine ? machine->GetStateInstance<MainMenu::MenuState>() : nullptr;
    // Checked before anything is popped: the menu's object exists from the building of the scene
    // on, so finding it does not mean that it is open, and without it on the stack there is
    // nothing to pop back to.
    if (!menu || !machine->IsStateInStack(Engine::Type::Of<MainMenu::MenuState>())) {
        return false;
    }
    // The covering states go first, because the tab is pushed by the menu itself.
    machine->PopStatesUntil<MainMenu::MenuState>();
    menu->PushState<T>(true);
    return true;
}

} // namespace

void AddOffers(Engine::GameObject* managers, const DataAssetsManager& registry) {
    auto* offers = AddManager<Offers::OfferpackManager>(managers);
    offers->offerpacks = Offers::OfferpackCatalogue::Load(Finder(registry));
}

void AddShopTabs(StateMachineManager& stateMachine, const DataAssetsManager& registry,
                 Engine::GameObject* managers) {
    // Needs the menu in the tree, so AddScreens must have run.
    auto& menu = *stateMachine.gameObject()->GetComponentInChildren<MainMenu::MenuState>(true);
    Shop::ShopCatalogue products = Shop::ShopCatalogue::Load(Finder(registry));
    auto* chests = AddTab<MainMenu::ShopChestsSubstate>(menu, "Shop", "menu.shop", MainMenu::ShopTabIconPath);
    auto* chestsFragment = chests->gameObject()->AddComponent<Shop::ShopFragment>();
    // The products are moved out of the local catalogue, which is not read for chests again.
    chestsFragment->productsToShow = std::move(products.chests);
    chests->shopFragment = chestsFragment;
    auto* gems = AddTab<MainMenu::ShopGemsSubstate>(menu, "Gems", "menu.gems", MainMenu::GemsTabIconPath);
    auto* gemsFragment = gems->gameObject()->AddComponent<Shop::ShopFragment>();
    gemsFragment->productsToShow = std::move(products.gems);
    gems->shopFragment = gemsFragment;
    AddTab<MainMenu::OfferpackSubstate>(menu, "Offers", "menu.offers", MainMenu::OffersTabIconPath);

    // A manager that is absent is skipped, and the tabs work without it; to get its callback it
    // must be below the managers before this runs.
    if (auto* coins = managers->GetComponentInChildren<Gameplay::TalloSoftCurrencyManager>(true)) {
        coins->openShopTab = [] { return OpenShopTab<MainMenu::ShopChestsSubstate>(); };
    }
    if (auto* stones = managers->GetComponentInChildren<Gameplay::HardCurrencyManager>(true)) {
        stones->openShopTab = [] { return OpenShopTab<MainMenu::ShopGemsSubstate>(); };
    }
}

} // namespace Game
