#pragma once

namespace Engine {
class GameObject;
}

namespace MainMenu {

// The shop's tile templates, registered by these paths (the shop's content names them).
inline constexpr const char* ShopChestTilePath = "Shop/ChestTile";
inline constexpr const char* ShopItemTilePath = "Shop/ItemTile";
inline constexpr const char* ShopCurrencyTilePath = "Shop/CurrencyTile";

// A chest tile (UiShop3dChestItemForCurrency), 280 x 440.
Engine::GameObject* BuildShopChestTileView(Engine::GameObject* parent);
// A tile of a reward's picture priced in game currency (UiShop2dItemForCurrency), 280 x 440.
Engine::GameObject* BuildShopItemTileView(Engine::GameObject* parent);
// A currency pack's tile (UiCurrencyShopItem), 280 x 440.
Engine::GameObject* BuildShopCurrencyTileView(Engine::GameObject* parent);
// The two pages: a title and a row of tile containers.
Engine::GameObject* BuildShopChestsSubstateView(Engine::GameObject* parent);
Engine::GameObject* BuildShopGemsSubstateView(Engine::GameObject* parent);

} // namespace MainMenu
