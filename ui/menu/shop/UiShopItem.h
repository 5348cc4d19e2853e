#pragma once

#include "economy/shop/IShopItemView.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

namespace Engine {
class Button;
}

namespace MainMenu {

// The base of the shop's tiles: a press of the buy button starts the product's purchase.
class UiShopItem : public Engine::Component, public Shop::IShopItemView {
public:
    Engine::Ref<Engine::Button> buyButton;

    // Adds the listener to the buy button (earlier listeners stay).
    void SetUp(Shop::BuyableProduct& buyableProduct,
               Shop::AdditionalShopItemData* additionalShopItemData) override;
};

} // namespace MainMenu
