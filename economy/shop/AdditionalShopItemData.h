#pragma once

#include "engine/resources/Asset.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Prefab;
class Sprite;
} // namespace Engine
namespace GameUI {
class ColorRepeater;
}

namespace Shop {

// What a shop tile shows beside its product; the base holds nothing.
class AdditionalShopItemData : public Engine::Asset {
public:
    using Engine::Asset::Asset;
};

// A chest tile's decoration picture, named colour and the chest's model.
class AdditionalShopChestItemData : public AdditionalShopItemData {
public:
    using AdditionalShopItemData::AdditionalShopItemData;

    std::shared_ptr<Engine::Sprite> decorationSprite;
    std::shared_ptr<GameUI::ColorRepeater> colorRepeater;
    std::shared_ptr<Engine::Prefab> templateUi;

    const std::shared_ptr<Engine::Sprite>& DecorationSprite() const { return decorationSprite; }
    const std::shared_ptr<GameUI::ColorRepeater>& ColorRepeater() const { return colorRepeater; }
    const std::shared_ptr<Engine::Prefab>& TemplateUi() const { return templateUi; }
};

// A currency pack's bonus in percent; its tile shows the bonus only above 0.
class AdditionalShopCurrencyItemData : public AdditionalShopItemData {
public:
    using AdditionalShopItemData::AdditionalShopItemData;

    int32_t bonusValue = 0;

    int32_t BonusValue() const { return bonusValue; }
};

} // namespace Shop
