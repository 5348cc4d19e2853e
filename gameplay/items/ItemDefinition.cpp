/*
 * Runs an item's equipping, upgrading, dropping and picking up by gathering behaviour components
 * afresh from three holder objects on each call and combining their answers. The calls that raise
 * or change the level pass it on to the behaviours and keep it in the item's own level field.
 * Upgrade costs flow from the behaviours through GetUpgradeRequirements and the flat merge into
 * CanPay, and OnUpgrade spends exactly the record that was checked. Behaviours are held as plain
 * pointers for the length of one call, so nothing here owns or caches them.
 */
#include "gameplay/items/ItemDefinition.h"

#include "engine/object/GameObject.h"
#include "gameplay/items/AbstractDropBehaviour.h"
#include "gameplay/items/AbstractEquipmentBehaviour.h"
#include "gameplay/items/AbstractPickupBehaviour.h"
#include "gameplay/items/AbstractUpgradeBehaviour.h"
#include "engine/log/Log.h"
#include "gameplay/items/IBackpack.h"
#include "gameplay/items/IUpgradeCurrency.h"

#include <algorithm>

namespace ItemVInventory {

namespace {

// An unset or destroyed holder yields an empty list, which lets callers loop over the result
// without a null check.
template <class T> std::vector<T*> ComponentsOn(const Engine::Ref<Engine::GameObject>& holder) {
    Engine::GameObject* object = holder.Get();
    return object ? object->GetComponents<T>() : std::vector<T*>{};
}

// Walks depth first, an object's own components before its children's. Only children are tested
// for being active, so the starting holder contributes even when it is switched off itself, while
// an inactive child hides its whole subtree.
void CollectBelow(Engine::GameObject& object, std::vector<AbstractEquipmentBehaviour*>& found) {
    auto own = object.GetComponents<AbstractEquipmentBehaviour>();
    found.insert(found.end(), own.begin(), own.end());
    for (int i = 0; i < object.childCount(); ++i) {
        Engine::GameObject* child = object.GetChild(i);
        if (child->activeSelf()) {
            CollectBelow(*child, found);
        }
    }
}

} // namespace

std::vector<AbstractEquipmentBehaviour*> ItemDefinition::CollectEquipmentBehaviours() const {
    std::vector<AbstractEquipmentBehaviour*> found;
    if (Engine::GameObject* holder = EquipmentBehavioursParent.Get()) {
        CollectBelow(*holder, found);
    }
    return found;
}

bool ItemDefinition::CanEquip() {
    auto behaviours = CollectEquipmentBehaviours();
    // Needs its own test because all_of answers true for an empty list, which would make an item
    // without equipment behaviours equippable.
    if (behaviours.empty()) {
        return false;
    }
    return std::all_of(behaviours.begin(), behaviours.end(),
                       [](AbstractEquipmentBehaviour* behaviour) { return behaviour->CanEquip(); });
}

void ItemDefinition::OnEquip(int32_t newLevel) {
    // Both fields are written before the behaviours run, so a behaviour that looks back at the
    // item sees the new state.
    equipped = true;
    level = newLevel;
    for (AbstractEquipmentBehaviour* behaviour : CollectEquipmentBehaviours()) {
        behaviour->Equip(newLevel);
    }
    for (AbstractUpgradeBehaviour* behaviour : GetUpgradeBehaviours()) {
        behaviour->SetUpgrade(newLevel);
    }
}

void ItemDefinition::OnUnequip(int32_t newLevel) {
    equipped = false;
    level = newLevel;
    for (AbstractEquipmentBehaviour* behaviour : CollectEquipmentBehaviours()) {
        behaviour->Unequip(newLevel);
    }
}

bool ItemDefinition::IsUpgradeable(int32_t fromLevel) {
    auto behaviours = GetUpgradeBehaviours();
    return std::all_of(behaviours.begin(), behaviours.end(),
                       [fromLevel](AbstractUpgradeBehaviour* behaviour) { return behaviour->CanUpgrade(fromLevel); });
}

// Checks each behaviour's list on its own and ignores the coin balance. Two behaviours asking for
// 3 of the same shard both pass with 3 in the backpack, whereas CanPayUpgrade merges them and
// needs 6.
bool ItemDefinition::CanBeUpgraded(const IBackpack& backpack) {
    for (AbstractUpgradeBehaviour* behaviour : GetUpgradeBehaviours()) {
        if (!backpack.MeetRequirements(behaviour->UpgradeRequirements(level, *this))) {
            return false;
        }
    }
    return true;
}

bool ItemDefinition::CanPayUpgrade(const IBackpack& backpack, const IUpgradeCurrency* coins) {
    return CanPay(GetUpgradeRequirementsFlat(level), backpack, coins);
}

bool ItemDefinition::CanPay(const UpgradeRequirements& cost, const IBackpack& backpack, const IUpgradeCurrency* coins) {
    const int32_t softCost = SoftCost(cost);
    // The coin service is only needed when the cost has a positive soft part, so a null coins is
    // fine for a cost in shards alone.
    return backpack.MeetRequirements(cost) && (softCost <= 0 || (coins && coins->GetCurrencyAmount() >= softCost));
}

int32_t ItemDefinition::SoftCost(const UpgradeRequirements& cost) {
    int32_t soft = 0;
    // Stops at the shorter of the two lists, so an id without a count adds nothing.
    for (size_t i = 0; i < cost.ItemsIds.size() && i < cost.ItemsCount.size(); ++i) {
        if (cost.ItemsIds[i] == UpgradeRequirements::SoftCurrencyId) {
            soft += cost.ItemsCount[i];
        }
    }
    return soft;
}

bool ItemDefinition::OnUpgrade(bool consumeRquired, IBackpack& backpack, IUpgradeCurrency* coins) {
    // The level field stays at the old value until all behaviours have been told, so costs and
    // notifications both work from this copy. At level 2, the cost of level 2 is paid and the
    // behaviours hear 3.
    const int32_t oldLevel = level;
    if (consumeRquired) {
        const UpgradeRequirements cost = GetUpgradeRequirementsFlat(oldLevel);
        if (!CanPay(cost, backpack, coins)) {
            Engine::Log::Warning("The upgrade of " + id + " from level " + std::to_string(oldLevel) +
                                 " is refused: the shards or coins it costs are missing");
            return false;
        }
        backpack.ConsumeRequirements(cost);
        if (const int32_t softCost = SoftCost(cost); softCost > 0) {
            // CanPay has already refused a positive soft cost with null coins, so the pointer is
            // set here. Removing or loosening that check would break this line.
            coins->OnCurrencyAmountChange(-softCost);
        }
    }
    for (AbstractUpgradeBehaviour* behaviour : GetUpgradeBehaviours()) {
        behaviour->OnUpgrade(oldLevel + 1);
    }
    // An unequipped item skips this step; its equipment behaviours receive the level as an
    // argument when OnEquip runs later.
    if (equipped) {
        for (AbstractEquipmentBehaviour* behaviour : CollectEquipmentBehaviours()) {
            behaviour->OnLevelChanged(oldLevel + 1, oldLevel);
        }
    }
    level = oldLevel + 1;
    // Stored after the payment and the level change, so the single save covers the spent shards
    // and the new level together.
    backpack.SetLevel(_itemType.get(), id, level);
    backpack.SaveData();
    return true;
}

std::vector<AbstractEquipmentBehaviour*> ItemDefinition::GetEquipmentBehaviours() const {
    return ComponentsOn<AbstractEquipmentBehaviour>(EquipmentBehavioursParent);
}

std::vector<AbstractUpgradeBehaviour*> ItemDefinition::GetUpgradeBehaviours() const {
    return ComponentsOn<AbstractUpgradeBehaviour>(UpgradeBehaviuorParent);
}

std::vector<UpgradeRequirements> ItemDefinition::GetUpgradeRequirements(int32_t reqLevel) {
    const int32_t at = reqLevel == -1 ? level : reqLevel;
    std::vector<UpgradeRequirements> all;
    for (AbstractUpgradeBehaviour* behaviour : GetUpgradeBehaviours()) {
        all.push_back(behaviour->UpgradeRequirements(at, *this));
    }
    return all;
}

UpgradeRequirements ItemDefinition::GetUpgradeRequirementsFlat(int32_t reqLevel) {
    UpgradeRequirements merged;
    for (const UpgradeRequirements& requirements : GetUpgradeRequirements(reqLevel)) {
        for (size_t i = 0; i < requirements.ItemsIds.size(); ++i) {
            const std::string& itemId = requirements.ItemsIds[i];
            auto found = std::find(merged.ItemsIds.begin(), merged.ItemsIds.end(), itemId);
            // The index is taken before the push_back, which may invalidate the iterator. For a
            // new id it equals the old size, which is the slot the push fills. Lists of shard 5,
            // soft 100 and then soft 50 merge to shard 5, soft 150.
            size_t index = static_cast<size_t>(found - merged.ItemsIds.begin());
            if (found == merged.ItemsIds.end()) {
                merged.ItemsIds.push_back(itemId);
                merged.ItemsCount.push_back(0);
            }
            merged.ItemsCount[index] += i < requirements.ItemsCount.size() ? requirements.ItemsCount[i] : 0;
        }
    }
    return merged;
}

void ItemDefinition::OnDrop(int32_t amount, Engine::Vector3 position) {
    for (AbstractDropBehaviour* behaviour : ComponentsOn<AbstractDropBehaviour>(DropBehaviourParent)) {
        behaviour->Drop({this, amount, position, nullptr});
    }
}

// Pickup behaviours share the holder of the drop behaviours, so this looks there for the other
// component type.
bool ItemDefinition::HasCustomPickupBehaviours() const {
    return !ComponentsOn<AbstractPickupBehaviour>(DropBehaviourParent).empty();
}

bool ItemDefinition::OnPickup(int32_t amount, int32_t pickupLevel) {
    auto behaviours = ComponentsOn<AbstractPickupBehaviour>(DropBehaviourParent);
    for (size_t i = 0; i < behaviours.size(); ++i) {
        if (!behaviours[i]->Pickup(amount, pickupLevel)) {
            // Counts down with an unsigned index: the test compares before decrementing, so a
            // refusal at i = 2 visits 2, 1, 0 and ends without wrapping. The refusing behaviour is
            // included, so OnFailPickup must cope with a pickup that was not granted.
            for (size_t back = i + 1; back-- > 0;) {
                behaviours[back]->OnFailPickup(amount, pickupLevel);
            }
            return false;
        }
    }
    return true;
}

} // namespace ItemVInventory
