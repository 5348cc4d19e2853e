/*
 * Builds two lookup maps from the scene's item list, by id and by type, and prices item upgrades.
 * Init fills both maps and writes the ids into the templates, so lookups that use the maps find
 * nothing until it has run and miss entries added to items later. The GetItem and index lookups
 * scan items directly and follow its current order. The upgrade price needs neither map: it comes
 * from the settings module, with a computed default.
 */
#include "economy/items/ItemsManager.h"

#include "core/model/AbstractModelManager.h"
#include "economy/items/ItemsUpgradeRequirementsModule.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/random/Random.h"
#include "gameplay/items/ItemDefinition.h"
#include "gameplay/items/ItemType.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ItemVInventory {

namespace {

// 64 to the power (level + 1) in single precision, saturating at the largest int32.
int32_t DefaultCurrencyCost(int32_t level) {
    // Level 0 gives 64, level 1 gives 4096 and level 4 gives 1073741824; level 5 would be 64 to
    // the 6th, past int32, and saturates.
    float cost = std::pow(64.0f, static_cast<float>(level + 1));
    // The test must come before the cast, which is undefined for a float outside int32's range.
    // Written negated, it also sends NaN to the maximum.
    if (!(cost < 2147483648.0f)) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(cost);
}

} // namespace

ItemDefinition* ItemsManager::DefinitionOf(const Engine::GameObject* itemTemplate) {
    return itemTemplate ? itemTemplate->GetComponent<ItemDefinition>() : nullptr;
}

void ItemsManager::Init() {
    id2Template.clear();
    type2Templates.clear();
    for (const Item& item : items) {
        Engine::GameObject* itemTemplate = item.itemTemplate.Get();
        if (id2Template.contains(item.id)) {
            Engine::Log::Error("ITEMS MANAGER HAS DUPLICATED IDS!!! FIX IT NOW NOW NOW!");
        } else {
            id2Template.emplace(item.id, itemTemplate);
        }
        // Only a definition on the template's root counts for grouping, and a template entered
        // twice is grouped twice. Entries without a template or a type are left out, so no group
        // has a null key.
        if (ItemDefinition* definition = DefinitionOf(itemTemplate); definition && definition->itemType()) {
            type2Templates[definition->itemType().get()].push_back(itemTemplate);
        }
    }
    // Unlike the grouping above, this pass also finds a definition on a child. A template entered
    // under two ids ends up with the later one, since each write replaces the one before.
    for (const Item& item : items) {
        Engine::GameObject* itemTemplate = item.itemTemplate.Get();
        if (auto* definition = itemTemplate ? itemTemplate->GetComponentInChildren<ItemDefinition>(true) : nullptr) {
            definition->id = item.id;
        }
    }
}

Engine::GameObject* ItemsManager::GetTemplate(const std::string& id) const {
    auto found = id2Template.find(id);
    if (found == id2Template.end()) {
        Engine::Log::Error("ItemsManager has no item " + id);
        return nullptr;
    }
    // An id registered with no template gives nullptr here without an error.
    return found->second;
}

std::vector<Engine::GameObject*> ItemsManager::GetTemplatesByType(const ItemType* itemType) const {
    auto found = type2Templates.find(itemType);
    return found == type2Templates.end() ? std::vector<Engine::GameObject*>{} : found->second;
}

std::vector<std::string> ItemsManager::GetIdsByType(const ItemType* itemType) const {
    std::vector<std::string> ids;
    for (const Item& item : items) {
        auto owner = id2Template.find(item.id);
        // Skips a repeated id whose template is not the one Init kept: with entries (a, T1) and
        // (a, T2), only the first is looked at.
        if (owner == id2Template.end() || owner->second != item.itemTemplate.Get() || !owner->second) {
            continue;
        }
        auto* definition = owner->second->GetComponentInChildren<ItemDefinition>(true);
        if (definition && definition->itemType().get() == itemType &&
            std::find(ids.begin(), ids.end(), item.id) == ids.end()) {
            ids.push_back(item.id);
        }
    }
    return ids;
}

const ItemsManager::Item* ItemsManager::GetItem(const Engine::GameObject* itemTemplate) const {
    for (const Item& item : items) {
        if (item.itemTemplate.Get() == itemTemplate) {
            return &item;
        }
    }
    return nullptr;
}

const ItemsManager::Item* ItemsManager::GetItem(const std::string& id) const {
    for (const Item& item : items) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

int32_t ItemsManager::GetItemIndex(const std::string& id) const {
    for (size_t index = 0; index < items.size(); ++index) {
        if (items[index].id == id) {
            return static_cast<int32_t>(index);
        }
    }
    return -1;
}

const ItemsManager::Item* ItemsManager::GetItemByIndex(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= items.size()) {
        Engine::Log::Error("ItemsManager has no item at index " + std::to_string(index));
        return nullptr;
    }
    return &items[static_cast<size_t>(index)];
}

Engine::GameObject* ItemsManager::GetRandomOfType(const ItemType* itemType) const {
    auto found = type2Templates.find(itemType);
    if (found == type2Templates.end() || found->second.empty()) {
        Engine::Log::Error("ItemsManager has no item of type " + (itemType ? itemType->GetName() : "(none)"));
        return nullptr;
    }
    const auto& templates = found->second;
    return templates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(templates.size()) - 1))];
}

int32_t ItemsManager::GetRandomItemIndex(const ItemType* itemType) const {
    Engine::GameObject* drawn = GetRandomOfType(itemType);
    if (!drawn) {
        return -1;
    }
    // A template entered twice gives the index of its first entry.
    for (size_t index = 0; index < items.size(); ++index) {
        if (items[index].itemTemplate.Get() == drawn) {
            return static_cast<int32_t>(index);
        }
    }
    return -1;
}

int32_t ItemsManager::GetUpgradeCurrencyRequirements(const ItemDefinition& definition) const {
    const int32_t nextLevel = definition.level + 1;
    // Takes the current level, not nextLevel, because the function adds 1 itself: at level 2 the
    // settings are asked for level 3 and the fallback is 64 to the 3rd, 262144.
    const int32_t fallback = DefaultCurrencyCost(definition.level);
    const auto* model = Manager::Get<Common::Managers::AbstractModelManager>();
    const auto* module = model ? model->FindModule<Common::Managers::ItemsUpgradeRequirementsModule>() : nullptr;
    return module ? module->GetCurrencyRequired(nextLevel, fallback) : fallback;
}

} // namespace ItemVInventory
