#pragma once

#include "gameplay/content/PlayerInfo.h"

#include <cstdint>
#include <span>

namespace ItemVInventory {
class ItemsManager;
}

// A player card from the other side is checked before the game uses it. A card that could not be
// read whole (the record was short), or whose weapon index names no weapon of the item registry,
// is refused with a warning and the default card takes its place; the other numbers are taken as
// sent (the league lookup answers no picture for a tier it does not know).
class OpponentCardCheck {
public:
    // The card as it arrived; null when none could be read.
    static PlayerInfo Check(const PlayerInfo* card, const PlayerInfo& local, const ItemVInventory::ItemsManager* items);
    // The same from the card's wire bytes.
    static PlayerInfo Check(std::span<const uint8_t> bytes, const PlayerInfo& local,
                            const ItemVInventory::ItemsManager* items);
    // The local player's arena, trophies and tier with the registry's first weapon at level 0.
    static PlayerInfo DefaultCard(const PlayerInfo& local, const ItemVInventory::ItemsManager* items);
    // Whether the registry's entry at that index is a weapon.
    static bool NamesAWeapon(const ItemVInventory::ItemsManager* items, int32_t index);
};
