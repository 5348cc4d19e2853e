#pragma once

#include "ui/menu/shop/UiShopItemForCurrency.h"

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace MainMenu {

// A tile priced in game currency that shows its chest's model from the chest extras.
class UiShop3dItemForCurrency : public UiShopItemForCurrency {
public:
    Engine::Ref<Engine::GameObject> objectParent;

    void SetUp(Shop::BuyableProduct& buyableProduct,
               Shop::AdditionalShopItemData* additionalShopItemData) override;
};

// A chest's tile, whose info button lists what the chest can hold.
class UiShop3dChestItemForCurrency : public UiShop3dItemForCurrency {
public:
    Engine::Ref<Engine::Button> infoButton;

    void SetUp(Shop::BuyableProduct& buyableProduct,
               Shop::AdditionalShopItemData* additionalShopItemData) override;
};

} // namespace MainMenu
