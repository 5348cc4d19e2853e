/*
 * Builds hash-keyed tables from the scene's categories and answers lookups by key. Init must run
 * before any lookup finds something; it fills one table of whole categories and one flat list of
 * items with an index into it. The header's typed getters go through FindItem and FindCategory,
 * which log an error and return null for an unknown key, and then cast what they receive.
 */
#include "core/events/registry/DataAssetsManager.h"

#include "engine/log/Log.h"

#include <stdexcept>

namespace {

[[noreturn]] void ThrowDuplicate(int32_t key, const std::string& name) {
    throw std::invalid_argument(
        "An item with the same key has already been added. Key: " + std::to_string(key) + " (" + name + ")");
}

} // namespace

void DataAssetsManager::Init() {
    HashToCategory.clear();
    HashToSO.clear();
    HashToSOIndex.clear();
    for (const SOCategory& category : AssetCategories) {
        int32_t categoryKey = HashName(category.CategoryName);
        std::vector<std::shared_ptr<Engine::Asset>> assets;
        assets.reserve(category.Items.size());
        for (const SOItem& item : category.Items) {
            assets.push_back(item.SO);
        }
        if (!HashToCategory.emplace(categoryKey, std::move(assets)).second) {
            ThrowDuplicate(categoryKey, category.CategoryName);
        }
        for (const SOItem& item : category.Items) {
            int32_t itemKey = HashName(item.ItemName);
            // The index is taken before the append below, so HashToSO.size() is exactly the
            // position the item will get. Item keys share one map, so a name may not repeat even
            // in different categories.
            if (!HashToSOIndex.emplace(itemKey, HashToSO.size()).second) {
                ThrowDuplicate(itemKey, item.ItemName);
            }
            HashToSO.emplace_back(itemKey, item.SO);
        }
    }
}

const std::shared_ptr<Engine::Asset>* DataAssetsManager::FindItem(int32_t key) const {
    auto it = HashToSOIndex.find(key);
    if (it == HashToSOIndex.end()) {
        Engine::Log::Error("!!! IO IO IO there is no SO");
        return nullptr;
    }
    // Points into the table, so it holds only until the next Init. A registered but empty item
    // gives a non-null pointer to an empty shared_ptr, unlike an unknown key.
    return &HashToSO[it->second].second;
}

const std::vector<std::shared_ptr<Engine::Asset>>* DataAssetsManager::FindCategory(int32_t key) const {
    auto it = HashToCategory.find(key);
    if (it == HashToCategory.end()) {
        Engine::Log::Error("!!! IO IO IO there is no SOS");
        return nullptr;
    }
    return &it->second;
}

int32_t DataAssetsManager::GetAssetId(const Engine::Asset* asset) const {
    // Without this check a null asset would match the first empty item and return its key.
    if (!asset) {
        return 0;
    }
    for (const auto& [key, registered] : HashToSO) {
        if (registered.get() == asset) {
            return key;
        }
    }
    return 0;
}
