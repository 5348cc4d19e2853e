/*
 * Checks the cost that an upgrade component reports for each level, and the name of the shard it
 * asks for. The fixture loads the managers, then builds an item with the upgrade on a child
 * object. Costs come from the settings behind `model`, so a test can change them between two calls
 * and see the difference at once. Without settings the cost doubles per level.
 */
#include "economy/items/SimpleLineraUpgrade.h"

#include "core/model/Settings.h"
#include "economy/items/ItemsUpgradeRequirementsModule.h"
#include "engine/object/GameObject.h"
#include "gameplay/items/ItemDefinition.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/ModuleModelManager.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using namespace ItemVInventory;
using CostsModel = Testing::ModuleModelManager<Common::Managers::ItemsUpgradeRequirementsModule>;

class SimpleLineraUpgradeTest : public ::testing::Test {
protected:
    SimpleLineraUpgradeTest() {
        CoreTesting::LoadManagers([&](Engine::GameObject* container) {
            model = CoreTesting::AddManager<CostsModel>(container);
        });
        Engine::GameObject* root = Engine::GameObject::Create("Bow");
        item = root->AddComponent<ItemDefinition>();
        item->id = "bow";
        upgrade = Engine::GameObject::Create("Upgrade", root)->AddComponent<SimpleLineraUpgrade>();
    }
    std::vector<int32_t> Shards(int levels) {
        std::vector<int32_t> shards;
        for (int level = 0; level < levels; ++level) {
            // `at(0)` throws when a requirement carries no count, so an empty answer fails the
            // test instead of reading past the end.
            shards.push_back(upgrade->UpgradeRequirements(level, *item).ItemsCount.at(0));
        }
        return shards;
    }
    Common::Model::Settings& Settings() { return model->safeModel()->settings(); }

    // As a member, the runtime is constructed before the constructor's body loads managers and
    // creates objects.
    Testing::TestRuntime test;
    CostsModel* model = nullptr;
    ItemDefinition* item = nullptr;
    SimpleLineraUpgrade* upgrade = nullptr;
};

TEST_F(SimpleLineraUpgradeTest, ShardsDoubleEachLevelUnlessTheSettingsSayOtherwise) {
    EXPECT_EQ(Shards(4), (std::vector<int32_t>{1, 2, 4, 8}));
    // Doubling 40 times would give 1,099,511,627,776, far above the int32_t limit of
    // 2,147,483,647, so the count has to stop at that limit rather than wrap.
    EXPECT_EQ(upgrade->UpgradeRequirements(40, *item).ItemsCount.at(0), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(upgrade->UpgradeRequirements(0, *item).ItemsIds, (std::vector<std::string>{"bowShard"}));
    EXPECT_TRUE(upgrade->CanUpgrade(1000));
    // The maximum is -1 while level 1000 can still be upgraded, so callers can't compare a level
    // with it as with an ordinary upper bound.
    EXPECT_EQ(upgrade->MaxLevel(), -1);

    Settings().SetInt("items.upgrade.requirement.over", 5);
    Settings().SetString("items.upgrade.requirement.2", "3");
    EXPECT_EQ(Shards(4), (std::vector<int32_t>{5, 5, 3, 5}));
    // A custom name replaces "bowShard" as a whole; no suffix is added to it.
    upgrade->customShardName = "arrows";
    EXPECT_EQ(upgrade->UpgradeRequirements(0, *item).ItemsIds, (std::vector<std::string>{"arrows"}));
}

} // namespace
