#pragma once

#include "core/events/registry/DataAssetsManager.h"

#include <memory>
#include <string>

namespace Game {

// The asset registered under that name as a T, read from the registry's scene data while the main
// scene is built (before the registry's initialisation builds its lookups); null when none is.
template <class T>
std::shared_ptr<T> RegisteredAsset(const DataAssetsManager& registry, const std::string& name) {
    for (const auto& category : registry.AssetCategories) {
        for (const auto& item : category.Items) {
            if (item.ItemName == name) {
                return std::dynamic_pointer_cast<T>(item.SO);
            }
        }
    }
    return nullptr;
}

} // namespace Game
