/*
 * Turns the shop's JSON into products ready for a ShopFragment: each entry is deserialized,
 * checked, and joined with its reward, price, tile and extras. Names are resolved through the
 * caller's find function, so the reward kinds and currencies must be registered before loading. A
 * missing page is logged and left empty, and the other page is still read.
 */
#include "economy/shop/ShopCatalogue.h"

#include "economy/chests/Chest.h"
#include "economy/currencies/CurrencyAsset.h"
#include "economy/rewards/ChestRewardType.h"
#include "economy/rewards/RewardData.h"
#include "economy/rewards/RewardType.h"
#include "economy/shop/AdditionalShopItemData.h"
#include "economy/shop/BuyableCurrencyProduct.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/content/ContentResources.h"
#include "ui/colors/ColorRepeater.h"
#include "utilities/json/JSONHelper.h"

#include <tuple>

namespace Shop {

namespace {

using Common::Utils::Field;
using Common::Utils::Json;
using Common::Utils::JSONHelper;
using Common::Utils::Required;

// A name with an amount, used for both the reward and the price; the name is looked up as a
// different type in each case.
struct AmountData {
    std::string name;
    float amount = 0;
    static auto FieldDescription() {
        return std::tuple{Field("name", &AmountData::name, Required),
                          Field("amount", &AmountData::amount, Required)};
    }
};

// One product entry as written in the file. The fields not marked Required may be left out and
// then keep the defaults here, which ReadProduct takes as "not given".
struct ProductData {
    std::string name;
    AmountData reward;
    AmountData price;
    std::string tile;
    std::string decoration;
    std::string color;
    std::string picture;
    int32_t bonus = 0;
    static auto FieldDescription() {
        return std::tuple{
            Field("name", &ProductData::name, Required),   Field("reward", &ProductData::reward, Required),
            Field("price", &ProductData::price, Required), Field("tile", &ProductData::tile, Required),
            Field("decoration", &ProductData::decoration), Field("color", &ProductData::color),
            Field("picture", &ProductData::picture),       Field("bonus", &ProductData::bonus)};
    }
};

// Looks up a name and checks its type as well: a currency's name given where a reward kind is
// expected is refused just like an unknown one. An empty find function finds nothing, so every
// name is refused.
template <class T>
std::shared_ptr<T> Named(const ShopCatalogue::FindAsset& find, const std::string& name,
                         const std::string& kind) {
    std::shared_ptr<T> asset = find ? std::dynamic_pointer_cast<T>(find(name)) : nullptr;
    if (!asset) {
        Content::Refuse("the " + kind + " " + Content::Quoted(name) + " is not one the game knows");
    }
    return asset;
}

ShopFragment::ProductWithUIRepresentation ReadProduct(const ProductData& data,
                                                      const ShopCatalogue::FindAsset& find) {
    // Written as "not above 0" so that NaN is refused along with 0 and negative amounts.
    if (!(data.reward.amount > 0)) {
        Content::Refuse("its reward's amount is not above 0");
    }
    // Tested before the conversion to a whole number below, which would turn -0.5 into an
    // acceptable 0.
    if (data.price.amount < 0) {
        Content::Refuse("its price is below 0");
    }
    auto product = std::make_shared<BuyableCurrencyProduct>(data.name);
    product->rewardData = std::make_shared<Rewards::RewardData>();
    auto kind = Named<Rewards::RewardType>(find, data.reward.name, "reward kind");
    product->rewardData->Init(kind, data.reward.amount);
    // The product's name is passed along as the owner of the picture.
    if (!data.picture.empty()) {
        product->rewardData->customSprite =
            Content::LoadPicture(data.picture, "The product " + Content::Quoted(data.name));
    }
    // The fraction is dropped: a price of 99.9 becomes 99. This is the default price, which the
    // currency may replace with a configured one for the item id.
    product->currencyWithAmount = {static_cast<int32_t>(data.price.amount),
                                   Named<Gameplay::CurrencyAsset>(find, data.price.name, "currency")};

    ShopFragment::ProductWithUIRepresentation entry;
    entry.buyableProduct = product;
    // The tile is loaded while reading, so a wrong tile name shows up here and not when the shop
    // page is built.
    entry.uiRepresentation = Engine::Resources::Load<Engine::Prefab>(data.tile);
    if (!entry.uiRepresentation) {
        Content::Refuse("the tile " + Content::Quoted(data.tile) + " is not one the game has");
    }
    // The extras follow from the reward's kind, not from the tile's name. A chest reward always
    // gets chest extras, and a bonus given for it is ignored.
    if (auto chest = std::dynamic_pointer_cast<Rewards::ChestRewardType>(kind)) {
        auto extras = std::make_shared<AdditionalShopChestItemData>(data.name + ".extras");
        // The model comes from the chest itself, and stays null when the reward kind has no chest.
        extras->templateUi = chest->Chest() ? chest->Chest()->ChestTemplateUi() : nullptr;
        if (!data.decoration.empty()) {
            extras->decorationSprite =
                Content::LoadPicture(data.decoration, "The product " + Content::Quoted(data.name));
        }
        if (!data.color.empty()) {
            // Named: the colour service gives its colour.
            extras->colorRepeater = std::make_shared<GameUI::ColorRepeater>(data.color);
        }
        entry.additionalShopItemData = extras;
    } else if (data.bonus != 0) {
        // Made for any bonus other than 0. A product with no bonus has null extras, which a tile's
        // SetUp must accept.
        auto extras = std::make_shared<AdditionalShopCurrencyItemData>(data.name + ".extras");
        extras->bonusValue = data.bonus;
        entry.additionalShopItemData = extras;
    }
    return entry;
}

// Reads one page in file order. That order decides which parent a tile gets if the list is handed
// to a ShopFragment.
std::vector<ShopFragment::ProductWithUIRepresentation> ReadPage(const Json& file, const char* page,
                                                                const ShopCatalogue::FindAsset& find) {
    std::vector<ShopFragment::ProductWithUIRepresentation> products;
    auto found = file.find(page);
    if (found == file.end()) {
        Engine::Log::Error(std::string("The shop content has no page ") + page);
        return products;
    }
    // A product joins the list only after ReadProduct has returned it complete. The page name goes
    // into the label used for its entries.
    Content::ForEachEntry(std::string(page) + " product", ShopCatalogue::Path, *found,
                          [&](const Json& entry, const std::string&) {
                              products.push_back(
                                  ReadProduct(JSONHelper::Deserialize<ProductData>(entry), find));
                          });
    return products;
}

} // namespace

// A file that cannot be loaded gives an empty catalogue, so callers need no separate failure
// check.
ShopCatalogue ShopCatalogue::Load(const FindAsset& find) {
    std::optional<Json> file = Content::LoadFile(Path);
    return file ? Read(*file, find) : ShopCatalogue{};
}

// Works on JSON that is already parsed, so a catalogue can be built without the content file.
ShopCatalogue ShopCatalogue::Read(const Json& file, const FindAsset& find) {
    ShopCatalogue catalogue;
    // Checked first because the pages are looked up by key, which needs an object.
    if (!file.is_object()) {
        Engine::Log::Error(std::string("The shop content ") + Path + " is no JSON object");
        return catalogue;
    }
    catalogue.chests = ReadPage(file, "chests", find);
    catalogue.gems = ReadPage(file, "gems", find);
    return catalogue;
}

} // namespace Shop
