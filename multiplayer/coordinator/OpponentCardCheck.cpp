/*
 * Turns what the other side sent into a card the game can use. Wire bytes are decoded, the weapon
 * index is looked up in the item registry, and a failure at either step goes through Refuse, which
 * logs the reason and builds the default card. No state is kept between calls. A null registry
 * names no weapon, so every card is refused then.
 */
#include "multiplayer/coordinator/OpponentCardCheck.h"

#include "economy/items/ItemsManager.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "gameplay/items/WeaponItemDefinition.h"

#include <stdexcept>
#include <string>

namespace {

PlayerInfo Refuse(const std::string& reason, const PlayerInfo& local, const ItemVInventory::ItemsManager* items) {
    Engine::Log::Warning("The opponent's player card was refused (" + reason + "); a default card is used");
    return OpponentCardCheck::DefaultCard(local, items);
}

} // namespace

bool OpponentCardCheck::NamesAWeapon(const ItemVInventory::ItemsManager* items, int32_t index) {
    // The sign is tested before the cast to size_t. With 3 items, indexes 0 to 2 pass, while -1
    // and 3 are turned down.
    if (items == nullptr || index < 0 || static_cast<size_t>(index) >= items->GetAllItems().size()) {
        return false;
    }
    const Engine::GameObject* itemTemplate = items->GetAllItems()[static_cast<size_t>(index)].itemTemplate.Get();
    return itemTemplate != nullptr && itemTemplate->GetComponent<WeaponItemDefinition>() != nullptr;
}

PlayerInfo OpponentCardCheck::DefaultCard(const PlayerInfo& local, const ItemVInventory::ItemsManager* items) {
    int32_t weapon = 0;
    const auto count = static_cast<int32_t>(items ? items->GetAllItems().size() : 0);
    // If entries 0 and 1 are no weapons and 2 is one, the scan stops at 2. If none is found it
    // ends at count, and index 0 is used instead.
    while (weapon < count && !NamesAWeapon(items, weapon)) {
        ++weapon;
    }
    return PlayerInfo(local.ArenaIndex(), weapon < count ? weapon : 0, 0, local.Trophies(), local.GlobalTier());
}

PlayerInfo OpponentCardCheck::Check(const PlayerInfo* card, const PlayerInfo& local,
                                    const ItemVInventory::ItemsManager* items) {
    if (card == nullptr) {
        return Refuse("no whole card arrived", local, items);
    }
    if (!NamesAWeapon(items, card->WeaponIndex())) {
        return Refuse("weapon index " + std::to_string(card->WeaponIndex()) + " names no weapon", local, items);
    }
    return *card;
}

PlayerInfo OpponentCardCheck::Check(std::span<const uint8_t> bytes, const PlayerInfo& local,
                                    const ItemVInventory::ItemsManager* items) {
    try {
        PlayerInfo card = PlayerInfo::Deserialize(bytes);
        return Check(&card, local, items);
    } catch (const std::invalid_argument& error) {
        // Only std::invalid_argument counts as an unreadable card; another exception type passes
        // on to the caller.
        return Refuse(error.what(), local, items);
    }
}
