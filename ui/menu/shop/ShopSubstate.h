#pragma once

#include "core/events/EventContext.h"
#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"
#include "ui/menu/MainMenuSubstate.h"

#include <vector>

namespace Shop {
class ShopFragment;
}

namespace MainMenu {

class ShopSubstateConnector : public Common::Managers::States::UI::UIConnector {
public:
    // Product i's tile goes under container i.
    std::vector<Engine::Ref<Engine::GameObject>> shopItemsParent;
};

// A shop page of the main menu: its fragment's products, one tile each.
class ShopSubstate : public MainMenuSubstate<ShopSubstateConnector> {
public:
    // Scene data: the products of this page.
    Engine::Ref<Shop::ShopFragment> shopFragment;

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    // Every tile made again.
    void RefreshShop();
    void ClearShop();
};

// The chests page (chests and coins paid with game currency), made again at every change of a
// balance so that its tiles show what the player can afford.
class ShopChestsSubstate : public ShopSubstate {
public:
    static constexpr const char* viewTemplate = "Connectors/ShopChestsSubstateConnector";

    ShopChestsSubstate() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void FinishState() override;
    void OnCurrenciesChanged(const UEM::EventContext& context);
};

// The hard-currency page.
class ShopGemsSubstate : public ShopSubstate {
public:
    static constexpr const char* viewTemplate = "Connectors/ShopGemsSubstateConnector";

    ShopGemsSubstate() { uiTemplateResource = viewTemplate; }
};

// The pictures of the two tabs' buttons.
inline constexpr const char* ShopTabIconPath = "UI/Icons/Shop";
inline constexpr const char* GemsTabIconPath = "UI/Icons/HardCurrencyPack";

} // namespace MainMenu
