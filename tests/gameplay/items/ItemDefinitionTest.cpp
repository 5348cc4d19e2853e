/*
 * Checks an item that passes equipping, upgrading and pickup on to behaviour components kept under
 * three holder objects. The test behaviours write each call into one shared journal, so a test can
 * compare who was asked, in what order and with which level or amount. Upgrades also involve a
 * fake backpack, which holds the shards and the stored level, and a coin balance that journals
 * into the same list. Behaviours must be added through Add, which connects them to the journal
 * before the item calls them.
 */
#include "gameplay/items/ItemDefinition.h"

#include "engine/object/GameObject.h"
#include "gameplay/items/AbstractEquipmentBehaviour.h"
#include "gameplay/items/AbstractPickupBehaviour.h"
#include "gameplay/items/AbstractUpgradeBehaviour.h"
#include "gameplay/items/IUpgradeCurrency.h"
#include "gameplay/items/ItemType.h"
#include "tests/gameplay/items/support/FakeBackpack.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace ItemVInventory;
using Engine::GameObject;
using Journal = std::vector<std::string>;

// Journals each call under its own name, as in "a equip 3", and refuses to be equipped when answer
// is false. The question is journaled before it is answered, so a refusal leaves an entry too.
class JournalEquipment : public AbstractEquipmentBehaviour {
public:
    Journal* journal = nullptr;
    std::string name;
    bool answer = true;
    bool CanEquip() override {
        journal->push_back(name + " can?");
        return answer;
    }
    void Equip(int32_t level) override { journal->push_back(name + " equip " + std::to_string(level)); }
    void Unequip(int32_t level) override { journal->push_back(name + " unequip " + std::to_string(level)); }
    // Also notes the level the item holds during the call, which tells whether the item stores a
    // new level before or after it informs its behaviours.
    void OnLevelChanged(int32_t newLevel, int32_t oldLevel) override {
        journal->push_back(name + " level " + std::to_string(newLevel) + " from " + std::to_string(oldLevel) +
                           " while stored " + std::to_string(itemDefinition()->level));
    }
};

// Asks the same cost at every level and journals the level it was asked about, so a test can tell
// the item's current level from one passed in.
class JournalUpgrade : public AbstractUpgradeBehaviour {
public:
    Journal* journal = nullptr;
    std::string name;
    // The cost of every level: ids with counts; the level in use is journaled.
    ItemVInventory::UpgradeRequirements cost;
    // Levels up to 2 allow an upgrade; the tests that pay for one start at level 1 or 2.
    bool CanUpgrade(int32_t level) override { return level < 3; }
    ItemVInventory::UpgradeRequirements UpgradeRequirements(int32_t level, const ItemDefinition&) override {
        journal->push_back(name + " cost at " + std::to_string(level));
        return cost;
    }
    void OnUpgrade(int32_t level) override { journal->push_back(name + " upgrade " + std::to_string(level)); }
    void SetUpgrade(int32_t level) override { journal->push_back(name + " set " + std::to_string(level)); }
    int32_t MaxLevel() override { return 2; }
};

// Journals a pickup before answering, so the refusing behaviour appears in the list as well, and
// journals the undo calls that roll a pickup back.
class JournalPickup : public AbstractPickupBehaviour {
public:
    Journal* journal = nullptr;
    std::string name;
    bool answer = true;
    bool Pickup(int32_t amount, int32_t) override {
        journal->push_back(name + " pickup " + std::to_string(amount));
        return answer;
    }
    void OnFailPickup(int32_t amount, int32_t) override {
        journal->push_back(name + " undo " + std::to_string(amount));
    }
};

// A coin balance that journals its changes.
class JournalCoins : public IUpgradeCurrency {
public:
    // Keeps a reference, so the journal must outlive this object.
    explicit JournalCoins(Journal& journal, int32_t balance) : journal(journal), balance(balance) {}
    Journal& journal;
    int32_t balance;
    int32_t GetCurrencyAmount() const override { return balance; }
    // The change is signed: paying 100 arrives as -100 and is added to the balance.
    void OnCurrencyAmountChange(int32_t change) override {
        balance += change;
        journal.push_back("coins " + std::to_string(change));
    }
};

// An item with its three holders, each behaviour journaling into one list.
class ItemDefinitionTest : public ::testing::Test {
protected:
    ItemDefinitionTest() {
        GameObject* root = GameObject::Create("Item");
        item = root->AddComponent<ItemDefinition>();
        // Type and id together are what the tests use to look up the item's stored level in the
        // backpack.
        item->_itemType = type;
        item->id = "sword";
        item->EquipmentBehavioursParent = GameObject::Create("Equipment", root);
        item->DropBehaviourParent = GameObject::Create("Drop", root);
        item->UpgradeBehaviuorParent = GameObject::Create("Upgrade", root);
        backpack = GameObject::Create("Backpack")->AddComponent<ItemsTesting::FakeBackpack>();
    }

    // Adds a behaviour to a holder, or to any object below one, and returns it so that the test
    // can still set its answer or cost. T needs the members journal and name.
    template <class T> T* Add(const Engine::Ref<GameObject>& holder, std::string name) {
        T* behaviour = holder.Get()->AddComponent<T>();
        behaviour->journal = &journal;
        behaviour->name = std::move(name);
        return behaviour;
    }

    Testing::TestRuntime test;
    std::shared_ptr<ItemType> type = std::make_shared<ItemType>("Weapon");
    ItemDefinition* item;
    ItemsTesting::FakeBackpack* backpack;
    Journal journal;
};

TEST_F(ItemDefinitionTest, EquippingAsksEveryBehaviourUntilTheFirstRefusal) {
    EXPECT_FALSE(item->CanEquip()); // no equipment behaviour: never equipped

    Add<JournalEquipment>(item->EquipmentBehavioursParent, "a");
    // Behaviours on child objects of the holder are asked too, after those on the holder itself.
    auto* below = GameObject::Create("Model", item->EquipmentBehavioursParent.Get());
    Add<JournalEquipment>(below, "b")->answer = false;
    // Comes after the refusing "b", so it must not be asked at all.
    Add<JournalEquipment>(below, "c");
    GameObject* off = GameObject::Create("Off", item->EquipmentBehavioursParent.Get());
    Add<JournalEquipment>(off, "switched off")->answer = false;
    off->SetActive(false);
    EXPECT_FALSE(item->CanEquip());
    EXPECT_EQ(journal, (Journal{"a can?", "b can?"}));
    // The holder alone holds what GetEquipmentBehaviours answers.
    EXPECT_EQ(item->GetEquipmentBehaviours().size(), 1u);
}

TEST_F(ItemDefinitionTest, EquipSetsTheLevelOnEveryBehaviourThenTheUpgrades) {
    Add<JournalEquipment>(item->EquipmentBehavioursParent, "a");
    Add<JournalEquipment>(GameObject::Create("Model", item->EquipmentBehavioursParent.Get()), "b");
    GameObject* off = GameObject::Create("Off", item->EquipmentBehavioursParent.Get());
    Add<JournalEquipment>(off, "switched off");
    // An inactive object's behaviours are left out, so "switched off" must not appear in the
    // journal.
    off->SetActive(false);
    Add<JournalUpgrade>(item->UpgradeBehaviuorParent, "stats");

    item->OnEquip(3);
    EXPECT_TRUE(item->equipped);
    EXPECT_EQ(item->level, 3);
    item->OnUnequip(3);
    EXPECT_FALSE(item->equipped);
    // The upgrade behaviours are told the level on equipping only; unequipping adds no entry for
    // "stats".
    EXPECT_EQ(journal, (Journal{"a equip 3", "b equip 3", "stats set 3", "a unequip 3", "b unequip 3"}));
}

TEST_F(ItemDefinitionTest, RequirementsAtALevelAndMergedById) {
    // The two lists run in parallel, ids first and counts second: 2 of "S" and 100 of "soft".
    Add<JournalUpgrade>(item->UpgradeBehaviuorParent, "first")->cost = {{"S", "soft"}, {2, 100}};
    Add<JournalUpgrade>(item->UpgradeBehaviuorParent, "second")->cost = {{"S"}, {1}};
    item->level = 2;

    // Counts of the same id are added, 2 + 1 = 3 of "S", while "soft" is asked by one behaviour
    // and stays 100. Without an argument the costs are taken at the item's own level 2.
    EXPECT_EQ(item->GetUpgradeRequirementsFlat(), (UpgradeRequirements{{"S", "soft"}, {3, 100}}));
    item->GetUpgradeRequirements(0);
    EXPECT_EQ(journal, (Journal{"first cost at 2", "second cost at 2", "first cost at 0", "second cost at 0"}));
}

TEST_F(ItemDefinitionTest, UpgradingAnEquippedItemTellsItsBehavioursBeforeStoringTheLevel) {
    Add<JournalEquipment>(item->EquipmentBehavioursParent, "a");
    Add<JournalUpgrade>(item->UpgradeBehaviuorParent, "stats")->cost = {{"S", "soft"}, {2, 100}};
    // A stack lists type, level, id and count: one sword at level 2, and three shards that have no
    // type.
    backpack->stacks = {{type, 2, "sword", 1}, {nullptr, 0, "S", 3}};
    item->OnEquip(2);
    // Drop the entries made by OnEquip, so the journal starts with the upgrade.
    journal.clear();

    // This call sees the backpack but no coin balance, so a true answer covers the shards and says
    // nothing about the 100 coins.
    EXPECT_TRUE(item->CanBeUpgraded(*backpack));
    JournalCoins coins(journal, 150);
    EXPECT_TRUE(item->OnUpgrade(true, *backpack, &coins));
    // The cost is asked once by CanBeUpgraded and once by OnUpgrade. Payment comes before the
    // upgrade is announced, and the equipment still sees level 2 stored when it hears of level 3.
    EXPECT_EQ(journal, (Journal{"stats cost at 2", "stats cost at 2", "coins -100", "stats upgrade 3",
                                "a level 3 from 2 while stored 2"}));
    EXPECT_EQ(coins.balance, 50);
    EXPECT_EQ(item->level, 3);
    EXPECT_EQ(backpack->GetLevel(type.get(), "sword"), 3);
    EXPECT_EQ(backpack->Count("S"), 1);
    EXPECT_EQ(backpack->saves, 1);
    EXPECT_FALSE(item->CanBeUpgraded(*backpack)); // one shard left of the two asked
}

// An upgrade is paid before it is granted: what two behaviours ask together (3 shards and 100
// coins) must all be there, else nothing changes; paid, the shards and coins go and the level is
// stored with one save.
TEST_F(ItemDefinitionTest, AnUpgradeIsRefusedUnpaidAndPaidInFullWithOneSave) {
    Add<JournalUpgrade>(item->UpgradeBehaviuorParent, "stats")->cost = {{"S", "soft"}, {2, 100}};
    Add<JournalUpgrade>(item->UpgradeBehaviuorParent, "extra")->cost = {{"S"}, {1}};
    struct Case {
        const char* what;
        int32_t shards;
        int32_t balance;
        bool withCoins;
        bool upgraded;
    };
    // Each refused case falls short in one respect only, so each check is tested by itself. The
    // paid case leaves 4 - 3 = 1 shard and 120 - 100 = 20 coins.
    for (const Case& c : {Case{"two shards of three", 2, 500, true, false}, Case{"99 coins of 100", 3, 99, true, false},
                          Case{"no coin balance at all", 3, 0, false, false}, Case{"all of it", 4, 120, true, true}}) {
        SCOPED_TRACE(c.what);
        // Item and backpack are shared by all cases, so stacks, saves, level and journal are set
        // back by hand. The behaviours stay, as adding them again would raise the cost.
        backpack->stacks = {{type, 1, "sword", 1}, {nullptr, 0, "S", c.shards}};
        backpack->saves = 0;
        item->level = 1;
        journal.clear();
        JournalCoins coins(journal, c.balance);
        Testing::LogCapture log;
        EXPECT_EQ(item->OnUpgrade(true, *backpack, c.withCoins ? &coins : nullptr), c.upgraded);
        EXPECT_EQ(item->level, c.upgraded ? 2 : 1);
        EXPECT_EQ(backpack->GetLevel(type.get(), "sword"), c.upgraded ? 2 : 1);
        EXPECT_EQ(backpack->Count("S"), c.upgraded ? 1 : c.shards);
        EXPECT_EQ(coins.balance, c.upgraded ? 20 : c.balance);
        EXPECT_EQ(backpack->saves, c.upgraded ? 1 : 0);
        // The warning must appear when the upgrade is refused and be absent when it is paid.
        EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "The upgrade of sword from level 1 is refused"), !c.upgraded);
    }
}

TEST_F(ItemDefinitionTest, WithoutUpgradeBehavioursAnUpgradeOnlyRaisesAndStoresTheLevel) {
    backpack->stacks = {{type, 0, "sword", 1}};
    // With no behaviour to set a limit, even level 99 counts as upgradeable.
    EXPECT_TRUE(item->IsUpgradeable(99));
    EXPECT_TRUE(item->CanBeUpgraded(*backpack));
    // No coin balance is passed: nothing asks a cost, so the upgrade from 0 to 1 goes through
    // without one.
    item->OnUpgrade(true, *backpack);
    EXPECT_EQ(item->level, 1);
    EXPECT_EQ(backpack->GetLevel(type.get(), "sword"), 1);
    EXPECT_EQ(backpack->saves, 1);
}

TEST_F(ItemDefinitionTest, ARefusedPickupIsRolledBackFromTheRefusingBehaviourToTheFirst) {
    EXPECT_TRUE(item->OnPickup(5, 0)); // nothing to grant
    EXPECT_FALSE(item->HasCustomPickupBehaviours());

    Add<JournalPickup>(item->DropBehaviourParent, "first");
    Add<JournalPickup>(item->DropBehaviourParent, "second")->answer = false;
    Add<JournalPickup>(item->DropBehaviourParent, "third");
    EXPECT_TRUE(item->HasCustomPickupBehaviours());
    EXPECT_FALSE(item->OnPickup(5, 0));
    // The refusing behaviour is undone as well, so OnFailPickup has to cope with a pickup that did
    // not succeed. "third" was never asked and gets no undo.
    EXPECT_EQ(journal, (Journal{"first pickup 5", "second pickup 5", "second undo 5", "first undo 5"}));
}

} // namespace
