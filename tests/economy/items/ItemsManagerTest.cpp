/*
 * Checks the registry that finds item templates by id, index and type. Load fills the manager with
 * entries while the managers are set up, and the manager then writes each entry's id into its
 * template and groups the templates by type. The tests cover repeated ids, lookups that find
 * nothing, the random draw within a type, and the default upgrade price. Indexes are positions in
 * the registry, not within a type group.
 */
#include "economy/items/ItemsManager.h"

#include "engine/object/GameObject.h"
#include "gameplay/items/ItemDefinition.h"
#include "gameplay/items/ItemType.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace {

using namespace ItemVInventory;
using Engine::GameObject;

class ItemsManagerTest : public ::testing::Test {
protected:
    // A registry of the given (id, type) entries, each with a template of its own.
    void Load(const std::vector<std::pair<std::string, std::shared_ptr<ItemType>>>& entries) {
        CoreTesting::LoadManagers([&](GameObject* container) {
            manager = CoreTesting::AddManager<ItemsManager>(container);
            for (const auto& [id, type] : entries) {
                GameObject* itemTemplate = GameObject::Create("template of " + id, manager->gameObject());
                itemTemplate->AddComponent<ItemDefinition>()->_itemType = type;
                // The id is given only in the entry and not set on the template, so the tests can
                // see the manager write it. The prefab stays null because these tests only use the
                // templates.
                manager->items.push_back({itemTemplate, id, nullptr});
            }
        });
    }
    GameObject* TemplateAt(size_t index) const { return manager->items[index].itemTemplate.Get(); }

    Testing::TestRuntime test;
    std::shared_ptr<ItemType> weapon = std::make_shared<ItemType>("Weapon");
    std::shared_ptr<ItemType> shard = std::make_shared<ItemType>("Shard");
    ItemsManager* manager = nullptr;
};

TEST_F(ItemsManagerTest, ARepeatedIdKeepsItsFirstTemplateAndBothStayInTheirTypeGroup) {
    Testing::LogCapture log;
    Load({{"sword", weapon}, {"sword_shard", shard}, {"sword", weapon}});

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ITEMS MANAGER HAS DUPLICATED IDS!!! FIX IT NOW NOW NOW!"));
    EXPECT_EQ(manager->GetTemplate("sword"), TemplateAt(0));
    // The group keeps both swords, at positions 0 and 2, while the id list below names \"sword\"
    // once.
    EXPECT_EQ(manager->GetTemplatesByType(weapon.get()), (std::vector<GameObject*>{TemplateAt(0), TemplateAt(2)}));
    EXPECT_EQ(manager->GetIdsByType(weapon.get()), (std::vector<std::string>{"sword"}));
    EXPECT_EQ(ItemsManager::DefinitionOf(TemplateAt(1))->id, "sword_shard"); // ids written into the templates
    EXPECT_EQ(ItemsManager::DefinitionOf(TemplateAt(2))->id, "sword");
}

TEST_F(ItemsManagerTest, LookupsAnswerNothingForWhatIsNotRegistered) {
    Testing::LogCapture log;
    Load({{"sword", weapon}});
    ItemType other("Other");

    EXPECT_TRUE(manager->GetTemplatesByType(&other).empty());
    EXPECT_EQ(manager->GetItemIndex("axe"), -1);
    EXPECT_EQ(manager->GetItem("axe"), nullptr);
    EXPECT_EQ(manager->GetTemplate("axe"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ItemsManager has no item axe"));
    // A weapon index from the other side that is outside the registry reads nothing.
    EXPECT_EQ(manager->GetItemByIndex(1), nullptr);
    // -1 is what GetItemIndex returns for an unknown id, so such a result can be passed on here
    // and gives null.
    EXPECT_EQ(manager->GetItemByIndex(-1), nullptr);
    EXPECT_EQ(manager->GetRandomOfType(&other), nullptr);
    EXPECT_EQ(manager->GetRandomItemIndex(&other), -1);
}

TEST_F(ItemsManagerTest, ARandomTemplateIsNeverTheLastOfItsType) {
    // The weapons sit at 0, 2 and 3 with the shard between them. The draw leaves out the last
    // weapon, so the hammer at 3 must not appear.
    Load({{"sword", weapon}, {"sword_shard", shard}, {"axe", weapon}, {"hammer", weapon}});
    std::set<int32_t> drawn;
    // With two possible results, 200 draws make it practically certain that both turn up.
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(manager->GetRandomItemIndex(weapon.get()));
    }
    EXPECT_EQ(drawn, (std::set<int32_t>{0, 2}));
    // A group of one is the exception: its only template is also its last, and it is still
    // returned.
    EXPECT_EQ(manager->GetRandomOfType(shard.get()), TemplateAt(1)); // the only one
}

TEST_F(ItemsManagerTest, CurrencyCostOfTheNextLevelDefaultsToPowersOf64) {
    Load({{"sword", weapon}});
    ItemDefinition* sword = ItemsManager::DefinitionOf(TemplateAt(0));
    sword->level = 0;
    // The price is 64 to the power of level + 1: 64 at level 0, and 64^4 = 16777216 at level 3.
    EXPECT_EQ(manager->GetUpgradeCurrencyRequirements(*sword), 64);
    sword->level = 3;
    EXPECT_EQ(manager->GetUpgradeCurrencyRequirements(*sword), 16777216);
    // 64^10 is 2^60, far beyond 32 bits, so the price stops at the largest int32_t instead of
    // wrapping round.
    sword->level = 9;
    EXPECT_EQ(manager->GetUpgradeCurrencyRequirements(*sword), std::numeric_limits<int32_t>::max());
}

} // namespace
