/*
 * Keeps an in-memory list of stacks behind the backpack interface, so item tests can set up
 * contents directly and inspect them afterwards. Placing appends to the list, while taking and
 * consuming shrink it until a stack is erased. Soft currency is not held here: both requirement
 * methods pass over it, so a test of currency has to look elsewhere.
 */
#pragma once

#include "engine/object/Component.h"
#include "gameplay/items/IBackpack.h"
#include "gameplay/items/ItemType.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ItemsTesting {

// A backpack of unlimited stacks for the item tests, which can be told to refuse every placing.
class FakeBackpack : public Engine::Component, public ItemVInventory::IBackpack {
public:
    struct Stack {
        std::shared_ptr<ItemVInventory::ItemType> type;
        int32_t level;
        std::string id;
        int32_t count;
    };

    std::vector<Stack> stacks;
    bool refusePlacing = false;
    int saves = 0;

    // Sums over every stack with this id, whatever its type or level, because placing the same
    // item twice leaves two stacks.
    int32_t Count(const std::string& id) const {
        int32_t count = 0;
        for (const Stack& stack : stacks) {
            count += stack.id == id ? stack.count : 0;
        }
        return count;
    }

    // ItemsIds and ItemsCount are read in parallel and need the same length. With 2 shards held, a
    // cost of 2 shards and 100 soft currency is met, since only the shards are compared.
    bool MeetRequirements(const ItemVInventory::UpgradeRequirements& requirements) const override {
        for (size_t i = 0; i < requirements.ItemsIds.size(); ++i) {
            if (requirements.ItemsIds[i] != ItemVInventory::UpgradeRequirements::SoftCurrencyId &&
                Count(requirements.ItemsIds[i]) < requirements.ItemsCount[i]) {
                return false;
            }
        }
        return true;
    }
    bool ConsumeRequirements(const ItemVInventory::UpgradeRequirements& requirements) override {
        for (size_t i = 0; i < requirements.ItemsIds.size(); ++i) {
            if (requirements.ItemsIds[i] == ItemVInventory::UpgradeRequirements::SoftCurrencyId) {
                continue;
            }
            for (int32_t unit = 0; unit < requirements.ItemsCount[i]; ++unit) {
                // Units are taken one at a time from any type and level, so a cost of 4 can empty
                // several stacks. Units taken before a failure stay taken, which is why
                // MeetRequirements belongs first.
                if (!TryTakeItem(nullptr, NO_LEVEL, requirements.ItemsIds[i])) {
                    return false;
                }
            }
        }
        return true;
    }
    // Types are compared by pointer, not by content, and the first matching stack decides.
    int32_t GetLevel(const ItemVInventory::ItemType* type, const std::string& id) const override {
        for (const Stack& stack : stacks) {
            if (stack.type.get() == type && stack.id == id) {
                return stack.level;
            }
        }
        return NO_LEVEL;
    }
    // Changes the first matching stack only; with no match nothing happens.
    void SetLevel(const ItemVInventory::ItemType* type, const std::string& id, int32_t level) override {
        for (Stack& stack : stacks) {
            if (stack.type.get() == type && stack.id == id) {
                stack.level = level;
                return;
            }
        }
    }
    bool TryPlace(const std::shared_ptr<ItemVInventory::ItemType>& type, int32_t level, const std::string& id,
                  bool) override {
        if (refusePlacing) {
            return false;
        }
        // Adds a new stack of one without merging, so stacks.size() grows with each successful
        // placing.
        stacks.push_back({type, level, id, 1});
        return true;
    }
    // Any type when type is null.
    bool TryTakeItem(const ItemVInventory::ItemType* type, int32_t level, const std::string& id) override {
        auto found = std::find_if(stacks.begin(), stacks.end(), [&](const Stack& stack) {
            // NO_LEVEL on either side matches any level; otherwise the levels must be equal.
            return (!type || stack.type.get() == type) && stack.id == id &&
                   (level == NO_LEVEL || stack.level == NO_LEVEL || stack.level == level);
        });
        if (found == stacks.end()) {
            return false;
        }
        if (--found->count <= 0) {
            // An emptied stack is removed so that GetLevel no longer finds it; the erase ends the
            // use of the iterator.
            stacks.erase(found);
        }
        return true;
    }
    void SaveData() override { ++saves; }
};

} // namespace ItemsTesting
