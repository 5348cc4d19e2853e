#pragma once

#include "core/events/registry/NameHash.h"
#include "core/managers/Manager.h"
#include "engine/resources/Asset.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The service that finds data assets by name: single items ("GameConfig", "Backpack") and ordered
// categories ("ArenaConfigs", "CrystalTypes"). Items and categories are keyed by the name hash,
// which saved player data also stores.
class DataAssetsManager : public Common::Managers::Manager {
public:
    struct SOItem {
        std::string ItemName;
        std::shared_ptr<Engine::Asset> SO; // may be empty
    };
    struct SOCategory {
        std::string CategoryName;
        std::vector<SOItem> Items;
    };

    // Scene data: the categories, each with its items in order.
    std::vector<SOCategory> AssetCategories;

    template <class T> std::shared_ptr<T> GetAsset(const std::string& itemName) const {
        return GetAsset<T>(HashName(itemName));
    }
    // The asset of that key as a T: null when it is of another class or empty; null with the
    // error "!!! IO IO IO there is no SO" when the key is unknown.
    template <class T> std::shared_ptr<T> GetAsset(int32_t itemKey) const {
        const std::shared_ptr<Engine::Asset>* asset = FindItem(itemKey);
        return asset ? std::dynamic_pointer_cast<T>(*asset) : nullptr;
    }
    template <class T>
    std::optional<std::vector<std::shared_ptr<T>>>
    GetAssetsFromCategory(const std::string& categoryName) const {
        return GetAssetsFromCategory<T>(HashName(categoryName));
    }
    // The category's assets in item order, each as a T (null where empty or of another class);
    // none with the error "!!! IO IO IO there is no SOS" when the key is unknown.
    template <class T>
    std::optional<std::vector<std::shared_ptr<T>>> GetAssetsFromCategory(int32_t categoryKey) const {
        const std::vector<std::shared_ptr<Engine::Asset>>* category = FindCategory(categoryKey);
        if (!category) {
            return std::nullopt;
        }
        std::vector<std::shared_ptr<T>> assets;
        assets.reserve(category->size());
        for (const auto& asset : *category) {
            assets.push_back(std::dynamic_pointer_cast<T>(asset));
        }
        return assets;
    }
    // An item of that name is registered (it may be empty); asks without logging.
    bool Contains(const std::string& itemName) const { return HashToSOIndex.count(HashName(itemName)) > 0; }
    bool ContainsKey(int32_t itemKey) const { return HashToSOIndex.count(itemKey) > 0; }
    // The item key the asset is registered under (the earliest when under several), 0 when none.
    int32_t GetAssetId(const Engine::Asset* asset) const;

protected:
    // Builds the key maps; a repeated key (or two names with one hash) throws.
    void Init() override;

private:
    const std::shared_ptr<Engine::Asset>* FindItem(int32_t key) const;
    const std::vector<std::shared_ptr<Engine::Asset>>* FindCategory(int32_t key) const;

    std::unordered_map<int32_t, std::vector<std::shared_ptr<Engine::Asset>>> HashToCategory;
    // In the order added; HashToSOIndex finds an entry by key.
    std::vector<std::pair<int32_t, std::shared_ptr<Engine::Asset>>> HashToSO;
    std::unordered_map<int32_t, size_t> HashToSOIndex;
};
