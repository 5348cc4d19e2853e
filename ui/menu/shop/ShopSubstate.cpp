/*
 * Fills a shop page by emptying its containers and letting the page's ShopFragment make the tiles
 * again. The base page does this once on opening; the chests page also listens for currency
 * changes between StartState and FinishState and rebuilds on each one.
 */
#include "ui/menu/shop/ShopSubstate.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "economy/shop/ShopFragment.h"
#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "utilities/extensions/TransformExtensions.h"

namespace MainMenu {

namespace {

using Bus = UEM::UniversalEventsMagistral;

// Registering and unregistering both build their callback here, so the two name the same object
// and method.
UEM::EventCallback ChangedCallback(ShopChestsSubstate* tab) {
    return UEM::EventCallback::Bind(tab, &ShopChestsSubstate::OnCurrenciesChanged);
}

} // namespace

void ShopSubstate::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    MainMenuSubstate::StartState(std::move(startParameter));
    RefreshShop();
}

void ShopSubstate::ClearShop() {
    ShopSubstateConnector* view = connector();
    if (!view) {
        return;
    }
    for (const auto& container : view->shopItemsParent) {
        if (Engine::GameObject* found = container.Get()) {
            Common::Utils::TransformExtensions::DestroyAllChildren(found->transform());
        }
    }
}

void ShopSubstate::RefreshShop() {
    ShopSubstateConnector* view = connector();
    const Shop::ShopFragment* fragment = shopFragment.Get();
    // Checked before clearing, so a page without its fragment keeps the tiles it has.
    if (!view || !fragment) {
        return;
    }
    // The old tiles go first, or the new ones would be added beside them.
    ClearShop();
    std::vector<Engine::GameObject*> parents;
    for (const auto& container : view->shopItemsParent) {
        // An empty container is passed on as null, not skipped, so that product i still meets
        // container i.
        parents.push_back(container.Get());
    }
    fragment->Init(parents);
}

void ShopChestsSubstate::StartState(
    std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    ShopSubstate::StartState(std::move(startParameter));
    Bus::Instance().RegisterForEvent<Events::CurrencyChangedEvent>(
        ChangedCallback(this), Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
}

void ShopChestsSubstate::FinishState() {
    ShopSubstate::FinishState();
    // At shutdown the bus may already be gone, and then there is nothing to unregister from.
    if (Bus::Exist()) {
        Bus::Instance().UnregisterForEvent<Events::CurrencyChangedEvent>(ChangedCallback(this));
    }
}

void ShopChestsSubstate::OnCurrenciesChanged(const UEM::EventContext&) {
    RefreshShop();
}

} // namespace MainMenu
