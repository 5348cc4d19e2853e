/*
 * Builds the shop's tiles and its two pages in code. A tile starts as a fixed-size root carrying
 * its item component; Tile adds the panel and buy button common to all three kinds, and each
 * builder then adds its own pictures and texts and stores them in the component's fields. Pictures
 * and most texts are left blank, since no product is known yet. Page lays out empty containers of
 * the same size as a tile and lists them in the connector, where ShopSubstate picks them up to
 * have them filled.
 */
#include "ui/menu/shop/ShopViews.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "ui/colors/ColorController.h"
#include "ui/colors/ColorRepeater.h"
#include "ui/menu/shop/ShopSubstate.h"
#include "ui/menu/shop/UiCurrencyShopItem.h"
#include "ui/menu/shop/UiShop3dChestItemForCurrency.h"

#include <string>

namespace MainMenu {

namespace {

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;

// Used for both the tiles and the containers of a page, so changing the size here keeps them
// matching and also moves the containers apart.
constexpr float TileWidth = 280;
constexpr float TileHeight = 440;

// No sprite is set, so the caller keeps the returned image to fill it later. It takes no presses,
// which lets one on the price picture reach the buy button beneath. The aspect is kept because
// sprites of differing shapes share one box.
Engine::Image* Picture(GameObject* parent, const std::string& name, const Vector2& size,
                       const Vector2& offset) {
    auto* image = ViewLayout::AddImage(ViewLayout::Centered(name, parent, size, offset), Color::white());
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// `fontSize` is the upper limit: a text too long for its box is shrunk, down to 14 at the least,
// so a long product name or translation still has a chance to fit.
Engine::Text* Label(GameObject* parent, const std::string& name, const Vector2& size, const Vector2& offset,
                    int fontSize, const Color& color = Color::white()) {
    Engine::Text* text = ViewLayout::AddLabel(ViewLayout::Centered(name, parent, size, offset), "", fontSize,
                                              color, TextAnchor::MiddleCenter);
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 14;
    text->resizeTextMaxSize = fontSize;
    return text;
}

// The tile's panel in its colour and the buy button with its price; answers the panel.
GameObject* Tile(UiShopItem& item, ::GameUI::ColorController** panelColor, Engine::Image** priceImage,
                 Engine::Text** priceText) {
    GameObject* panel = ViewLayout::Stretched("Panel", item.gameObject());
    // White leaves the colour to the "shop.tile" controller added next.
    ViewLayout::AddImage(panel, Color::white())->raycastTarget = false;
    *panelColor = ::GameUI::ColorController::Add(panel, "shop.tile");
    // The button spans -202 to -118 in height, which leaves 18 below it in a tile whose lower edge
    // is at -220. The builders keep their own content above -118.
    GameObject* buy = ViewLayout::Centered("BuyButton", item.gameObject(), {240, 84}, {0, -160});
    auto* background = ViewLayout::AddImage(buy, Color::white());
    auto* button = buy->AddComponent<Engine::Button>();
    button->targetGraphic = background;
    item.buyButton = button;
    *priceImage = Picture(buy, "PriceImage", {52, 52}, {-62, 0});
    *priceText = ViewLayout::AddLabel(ViewLayout::Centered("PriceText", buy, {130, 70}, {40, 0}), "", 40,
                                      Color(0.05f, 0.10f, 0.08f, 1), TextAnchor::MiddleLeft);
    (*priceText)->fontStyle = Engine::FontStyle::Bold;
    // The callers attach the price colours to the button's object, so that is what they get back;
    // the panel is reached through its colour controller.
    return buy;
}

// The component sits on the tile's root, so the item's gameObject() is the parent for everything
// the builders add.
template <class T> T* NewTile(GameObject* parent, const char* name) {
    GameObject* root = ViewLayout::Centered(name, parent, {TileWidth, TileHeight});
    return root->AddComponent<T>();
}

// The button starts with the same key as `activeColor`. The tile also holds the disabled colour,
// so it can switch between the two without building a repeater each time.
void PriceButton(UiShopItemForCurrency& tile, GameObject* buy) {
    tile.buttonColorController = ::GameUI::ColorController::Add(buy, "shop.buy");
    tile.activeColor = std::make_shared<::GameUI::ColorRepeater>("shop.buy");
    tile.disabledColor = std::make_shared<::GameUI::ColorRepeater>("shop.buy.disabled");
}

// A page of `tiles` product places in one row.
GameObject* Page(GameObject* parent, const char* name, const char* titleKey, const char* title, int tiles) {
    GameObject* root = ViewLayout::Stretched(name, parent);
    auto* connector = root->AddComponent<ShopSubstateConnector>();
    GameObject* heading = ViewLayout::Centered("Title", root, {1100, 70}, {0, 320});
    ViewLayout::AddLabel(heading, title, 40, Color::white(), TextAnchor::MiddleCenter)->fontStyle =
        Engine::FontStyle::Bold;
    TranslateText::Add(heading, titleKey, title, TranslateText::TransformationMode::TO_UPPER);
    // The distance between the centres of neighbouring tiles: 280 plus a gap of 24, so 304.
    const float pitch = TileWidth + 24;
    for (int i = 0; i < tiles; ++i) {
        // Centres the row for an odd or even number of tiles. Four give -456, -152, 152 and 456;
        // three give -304, 0 and 304.
        const float x = (static_cast<float>(i) - static_cast<float>(tiles - 1) / 2) * pitch;
        // The order of adding is the order of products, from left to right, because ShopSubstate
        // passes the containers on by position.
        connector->shopItemsParent.emplace_back(
            ViewLayout::Centered("Product" + std::to_string(i), root, {TileWidth, TileHeight}, {x, -20}));
    }
    return root;
}

} // namespace

GameObject* BuildShopChestTileView(GameObject* parent) {
    auto* tile = NewTile<UiShop3dChestItemForCurrency>(parent, "ChestTile");
    ::GameUI::ColorController* panelColor = nullptr;
    Engine::Image* priceImage = nullptr;
    Engine::Text* priceText = nullptr;
    GameObject* buy = Tile(*tile, &panelColor, &priceImage, &priceText);
    tile->colorControllers.emplace_back(panelColor);
    tile->priceImage = priceImage;
    tile->priceText = priceText;
    PriceButton(*tile, buy);
    tile->productName = Label(tile->gameObject(), "ProductName", {250, 60}, {0, 180}, 34);
    tile->productName.Get()->fontStyle = Engine::FontStyle::Bold;
    // Shares its centre with the chest's place below and is 60 larger, so 30 of it shows on each
    // side. It is added first to lie behind.
    tile->decorationImages.emplace_back(Picture(tile->gameObject(), "Decoration", {250, 250}, {0, 30}));
    // An empty node; the chest itself is put under it later.
    tile->objectParent = ViewLayout::Centered("Chest", tile->gameObject(), {190, 190}, {0, 30});
    // Spans 81 to 135 both ways, which keeps it 5 inside the tile's right edge. It overlaps the
    // decoration's corner and is therefore added after it.
    GameObject* info = ViewLayout::Centered("InfoButton", tile->gameObject(), {54, 54}, {108, 108});
    auto* infoBackground = ViewLayout::AddImage(info, Color(0.30f, 0.45f, 0.90f, 1));
    auto* infoButton = info->AddComponent<Engine::Button>();
    infoButton->targetGraphic = infoBackground;
    ViewLayout::AddLabel(ViewLayout::Stretched("Label", info), "i", 36, Color::white(),
                         TextAnchor::MiddleCenter)
        ->fontStyle = Engine::FontStyle::Bold;
    tile->infoButton = infoButton;
    return tile->gameObject();
}

// Follows the chest tile for the name, price and button colours, but shows a flat reward picture
// in place of the chest and has no info button.
GameObject* BuildShopItemTileView(GameObject* parent) {
    auto* tile = NewTile<UiShop2dItemForCurrency>(parent, "ItemTile");
    ::GameUI::ColorController* panelColor = nullptr;
    Engine::Image* priceImage = nullptr;
    Engine::Text* priceText = nullptr;
    GameObject* buy = Tile(*tile, &panelColor, &priceImage, &priceText);
    tile->colorControllers.emplace_back(panelColor);
    tile->priceImage = priceImage;
    tile->priceText = priceText;
    PriceButton(*tile, buy);
    tile->productName = Label(tile->gameObject(), "ProductName", {250, 60}, {0, 180}, 34);
    tile->productName.Get()->fontStyle = Engine::FontStyle::Bold;
    // Spans -60 to 120 in height, between the button's top at -118 and the name's lower edge at
    // 150.
    tile->rewardImage = Picture(tile->gameObject(), "RewardImage", {180, 180}, {0, 30});
    return tile->gameObject();
}

// This tile gets one fixed button colour and no active and disabled pair, so PriceButton is not
// used for it.
GameObject* BuildShopCurrencyTileView(GameObject* parent) {
    auto* tile = NewTile<UiCurrencyShopItem>(parent, "CurrencyTile");
    ::GameUI::ColorController* panelColor = nullptr;
    Engine::Image* priceImage = nullptr;
    Engine::Text* priceText = nullptr;
    GameObject* buy = Tile(*tile, &panelColor, &priceImage, &priceText);
    ::GameUI::ColorController::Add(buy, "shop.buy");
    tile->priceImage = priceImage;
    tile->priceText = priceText;
    // Set 30 higher than the item tile's picture, so that it ends at -30 and leaves the strip
    // above the button for the currency picture and the amount.
    tile->rewardImage = Picture(tile->gameObject(), "RewardImage", {180, 180}, {0, 60});
    tile->currencyImage = Picture(tile->gameObject(), "CurrencyImage", {48, 48}, {-60, -60});
    // Aligned to the left so that the amount starts next to the currency picture however many
    // digits it has.
    tile->rewardAmount =
        ViewLayout::AddLabel(ViewLayout::Centered("RewardAmount", tile->gameObject(), {150, 60}, {30, -60}),
                             "", 42, Color(1, 0.85f, 0.35f, 1), TextAnchor::MiddleLeft);
    tile->rewardAmount.Get()->fontStyle = Engine::FontStyle::Bold;
    // Takes the place that the product name has on the other tiles, and stays blank until a text
    // is set.
    tile->bonusText =
        Label(tile->gameObject(), "BonusText", {250, 50}, {0, 180}, 32, Color(1, 0.45f, 0.50f, 1));
    tile->bonusText.Get()->fontStyle = Engine::FontStyle::Bold;
    return tile->gameObject();
}

// The last argument is the number of containers the page's fragment receives, so a further product
// place means raising it. The row then grows by 304 and is centred again.
GameObject* BuildShopChestsSubstateView(GameObject* parent) {
    return Page(parent, "ShopChestsSubstateView", "shop.chests.title", "Chests and coins", 4);
}

GameObject* BuildShopGemsSubstateView(GameObject* parent) {
    return Page(parent, "ShopGemsSubstateView", "shop.gems.title", "Gems", 3);
}

} // namespace MainMenu
