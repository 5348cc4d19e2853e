/*
 * Adds the chest parts to a currency-priced tile in two layers, each calling its base set-up
 * first. The first places the chest's model from the extras; the second takes the chest from the
 * reward and lets the info button open its info state. A repeated call would add a second model
 * and listener, so set a tile up once.
 */
#include "ui/menu/shop/UiShop3dChestItemForCurrency.h"

#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "economy/chests/ChestInfoState.h"
#include "economy/rewards/ChestRewardType.h"
#include "economy/rewards/RewardData.h"
#include "economy/shop/AdditionalShopItemData.h"
#include "economy/shop/BuyableProduct.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Button.h"

namespace MainMenu {

void UiShop3dItemForCurrency::SetUp(Shop::BuyableProduct& buyableProduct,
                                    Shop::AdditionalShopItemData* additionalShopItemData) {
    UiShopItemForCurrency::SetUp(buyableProduct, additionalShopItemData);
    const auto* chest = dynamic_cast<Shop::AdditionalShopChestItemData*>(additionalShopItemData);
    // Null extras stay null through the cast, so a tile without chest extras gets no model.
    if (Engine::GameObject* parent = objectParent.Get(); parent && chest && chest->TemplateUi()) {
        Engine::Instantiate(*chest->TemplateUi(), parent);
    }
}

void UiShop3dChestItemForCurrency::SetUp(Shop::BuyableProduct& buyableProduct,
                                         Shop::AdditionalShopItemData* additionalShopItemData) {
    UiShop3dItemForCurrency::SetUp(buyableProduct, additionalShopItemData);
    Engine::Button* info = infoButton.Get();
    const auto& reward = buyableProduct.RewardData();
    auto kind = reward ? std::dynamic_pointer_cast<Rewards::ChestRewardType>(reward->RewardType()) : nullptr;
    if (!info || !kind) {
        return;
    }
    std::shared_ptr<Chests::Chest> chest = kind->Chest();
    // Captures the chest rather than the tile or the product: the listener shares its ownership,
    // so the chest lives at least as long as the listener.
    info->onClick.AddListener([chest] {
        if (auto* machine = Common::Managers::Manager::Get<Common::Managers::StateMachineManager>()) {
            auto parameter = std::make_shared<States::ChestInfoStartParameter>();
            parameter->chest = chest;
            machine->PushState<States::ChestInfoState>(parameter);
        }
    });
}

} // namespace MainMenu
