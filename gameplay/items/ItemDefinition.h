#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "gameplay/items/UpgradeRequirements.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Sprite;
} // namespace Engine

namespace ItemVInventory {

class AbstractEquipmentBehaviour;
class AbstractUpgradeBehaviour;
class IBackpack;
class IUpgradeCurrency;
class ItemType;

// The root component of an item template (each weapon, each weapon shard): the item's type, id,
// level and icon, and three holder objects carrying its behaviours. It decides nothing itself: it
// walks its behaviours in their component order and combines their answers. Equipment behaviours
// sit on EquipmentBehavioursParent and its active descendants, upgrade behaviours on
// UpgradeBehaviuorParent, pickup and drop behaviours on DropBehaviourParent (each holder itself).
class ItemDefinition : public Engine::Component {
public:
    std::shared_ptr<ItemType> _itemType;
    Engine::Ref<Engine::GameObject> EquipmentBehavioursParent;
    Engine::Ref<Engine::GameObject> DropBehaviourParent;
    Engine::Ref<Engine::GameObject> UpgradeBehaviuorParent;
    // The registry id; the items manager writes it into every registered template at start.
    std::string id;
    // The current upgrade level, 0 for a new item.
    int32_t level = 0;
    std::shared_ptr<Engine::Sprite> itemSprite;
    // Between equipping and unequipping.
    bool equipped = false;

    const std::shared_ptr<ItemType>& itemType() const { return _itemType; }
    void Init(const std::string& itemId) { id = itemId; }

    // False without equipment behaviours; otherwise true when every one answers true (asked in
    // order until the first false).
    bool CanEquip();
    // Marks the item equipped at `level`, equips every equipment behaviour, then sets every
    // upgrade behaviour to the level so that per-level data matches it.
    void OnEquip(int32_t level);
    void OnUnequip(int32_t level);

    // Every upgrade behaviour can upgrade from `level` (true with none).
    bool IsUpgradeable(int32_t level);
    // The backpack holds what every upgrade behaviour asks at the current level (true with none).
    bool CanBeUpgraded(const IBackpack& backpack);
    // The backpack holds the shards of the whole next level (every behaviour's requirements
    // together) and `coins` (may be null) the coins of its "soft" entries.
    bool CanPayUpgrade(const IBackpack& backpack, const IUpgradeCurrency* coins);
    // Raises the item one level. With consumeRquired the upgrade is paid first: without the
    // shards and coins it is refused with a warning and nothing changes; with them the shards
    // leave the backpack and the coins the balance. Then each behaviour is told the new level, the
    // equipment behaviours of an equipped item too, and the level is stored in the backpack, which
    // saves the store once for all of it. Answers whether the item went up.
    bool OnUpgrade(bool consumeRquired, IBackpack& backpack, IUpgradeCurrency* coins = nullptr);

    // The behaviours on the equipment holder itself / on the upgrade holder.
    std::vector<AbstractEquipmentBehaviour*> GetEquipmentBehaviours() const;
    std::vector<AbstractUpgradeBehaviour*> GetUpgradeBehaviours() const;
    // Each upgrade behaviour's requirements at reqLevel (-1: the current level), in order.
    std::vector<UpgradeRequirements> GetUpgradeRequirements(int32_t reqLevel = -1);
    // Those requirements merged into one record: ids in order of first appearance, counts added.
    UpgradeRequirements GetUpgradeRequirementsFlat(int32_t reqLevel = -1);

    void OnDrop(int32_t amount, Engine::Vector3 position);
    bool HasCustomPickupBehaviours() const;
    // Asks every pickup behaviour in order; at the first refusal, rolls back that behaviour and
    // every one before it (last first) and answers false. True when all grant (or with none).
    bool OnPickup(int32_t amount, int32_t level);

private:
    // The coins of a cost's "soft" entries.
    static int32_t SoftCost(const UpgradeRequirements& cost);
    static bool CanPay(const UpgradeRequirements& cost, const IBackpack& backpack, const IUpgradeCurrency* coins);
    // The equipment behaviours on the holder and its descendants, skipping the subtrees of
    // objects switched off below the holder.
    std::vector<AbstractEquipmentBehaviour*> CollectEquipmentBehaviours() const;
};

} // namespace ItemVInventory
