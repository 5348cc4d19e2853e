/*
 * Checks the life of equipped items: filling a slot, refusing when it is full, returning an item
 * to the backpack or dropping it, and storing slots in the preferences to load them later. The
 * fixture registers one sword whose equipment behaviours set the shared active weapon and count
 * calls, so the tests can see whether a refused item was touched. An item can be equipped as an
 * existing object or by id, which creates an instance. Destroyed objects are checked after a frame
 * has run. The last two tests cover stat modifiers per level and the choice of a model by level.
 */
#include "economy/items/Equipment.h"

#include "core/events/values/ReferenceValue.h"
#include "economy/items/EquipMesh.h"
#include "economy/items/EquipStatsChanger.h"
#include "economy/items/EquipWeaponDataChanger.h"
#include "economy/items/ItemsManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Asset.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/items/ItemType.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "gameplay/weapons/PlayerStats.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/gameplay/items/support/FakeBackpack.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using namespace ItemVInventory;
using Engine::GameObject;

// An equipment behaviour that counts its calls.
class CountingBehaviour : public AbstractEquipmentBehaviour {
public:
    int equips = 0;
    int unequips = 0;
    bool CanEquip() override { return true; }
    void Equip(int32_t) override { ++equips; }
    void Unequip(int32_t) override { ++unequips; }
    void OnLevelChanged(int32_t, int32_t) override {}
};

// A registry of one weapon, "sword", whose templates write their data into the active weapon,
// and an equipment with one weapon slot beside a backpack.
class EquipmentTest : public ::testing::Test {
protected:
    EquipmentTest() {
        // The prefab's function reads weaponType, data and activeWeapon through this each time it
        // runs, and equipping by id creates instances long after the constructor. The fixture
        // therefore has to outlive every instantiation, and its shared members need their values
        // first, which their initializers provide.
        prefab = std::make_shared<Engine::Prefab>("sword", [this](GameObject* parent) {
            GameObject* root = GameObject::Create("sword", parent);
            auto* weapon = root->AddComponent<WeaponItemDefinition>();
            weapon->_itemType = weaponType;
            weapon->_WeaponData = data;
            weapon->EquipmentBehavioursParent = GameObject::Create("Equipment", root);
            weapon->EquipmentBehavioursParent.Get()->AddComponent<EquipWeaponDataChanger>()->ActiveWeapon = activeWeapon;
            weapon->EquipmentBehavioursParent.Get()->AddComponent<CountingBehaviour>();
            return root;
        });
        CoreTesting::LoadManagers([&](GameObject* container) {
            auto* manager = CoreTesting::AddManager<ItemsManager>(container);
            // The entry holds an instance made here as the template, with the prefab it came from
            // beside it.
            manager->items.push_back({Engine::Instantiate(*prefab, manager->gameObject()), "sword", prefab});
        });
        GameObject* player = GameObject::Create("Player");
        backpack = player->AddComponent<ItemsTesting::FakeBackpack>();
        equipment = player->AddComponent<Equipment>();
        // With a single weapon slot, one equipped sword is enough to make the next one fail.
        equipment->slots = {{weaponType, nullptr, ""}};
        // This is the registry's own template object, not a copy. Tests that equip it directly can
        // compare pointers to tell it from an instance created by id.
        swordTemplate = ItemsManager::DefinitionOf(Common::Managers::Manager::Get<ItemsManager>()->GetTemplate("sword"));
    }

    CountingBehaviour* Counter(ItemDefinition* item) const {
        return item->EquipmentBehavioursParent.Get()->GetComponent<CountingBehaviour>();
    }

    Testing::TestRuntime test;
    std::shared_ptr<ItemType> weaponType = std::make_shared<ItemType>("Weapon");
    std::shared_ptr<Weapons::WeaponData> data = std::make_shared<Weapons::WeaponData>("sword");
    std::shared_ptr<ReferenceValue> activeWeapon = std::make_shared<ReferenceValue>("CurrentWeapon");
    std::shared_ptr<Engine::Prefab> prefab;
    // These three pointers are set at the end of the constructor and do not own their objects,
    // which belong to the scene.
    ItemsTesting::FakeBackpack* backpack;
    Equipment* equipment;
    ItemDefinition* swordTemplate;
};

TEST_F(EquipmentTest, AFullSlotRefusesTheItemWithoutEquippingIt) {
    ASSERT_TRUE(equipment->Equip(swordTemplate, 2));
    EXPECT_EQ(activeWeapon->Value(), data.get());
    EXPECT_EQ(equipment->GetFirstEquipment("sword"), swordTemplate);

    // The slot is taken at level 2, so both calls must fail before they change anything: the
    // counter stays at 1 and the level is not overwritten with 1.
    EXPECT_FALSE(equipment->Equip(swordTemplate, 1));
    EXPECT_FALSE(equipment->Equip("sword", 1)); // its instance is destroyed again
    EXPECT_EQ(Counter(swordTemplate)->equips, 1);
    EXPECT_EQ(swordTemplate->level, 2);

    // Empties the only slot, so that equipping by id can now succeed with an instance of its own.
    equipment->Unequip(swordTemplate, false);
    ASSERT_TRUE(equipment->Equip("sword", 0));
    ItemDefinition* instance = equipment->GetFirstEquipment("sword");
    EXPECT_NE(instance, swordTemplate);
    EXPECT_EQ(instance->gameObject()->parent()->GetName(), "ItemParent");
    // The instance of the refused call is removed by the end of a frame. Only then does a count of
    // 1 show that the new instance is alone under ItemParent.
    test.Frame();
    EXPECT_EQ(instance->gameObject()->parent()->childCount(), 1);
}

TEST_F(EquipmentTest, UnequippingGoesToTheBackpackOrDropsTheItem) {
    equipment->Equip(swordTemplate, 3);
    EXPECT_TRUE(equipment->Unequip(swordTemplate, true));
    EXPECT_EQ(Counter(swordTemplate)->unequips, 1);
    // The level travels with the item: equipped at 3, it is stored in the backpack at 3.
    EXPECT_EQ(backpack->GetLevel(weaponType.get(), "sword"), 3);

    backpack->refusePlacing = true;
    equipment->Equip(swordTemplate, 3);
    // Unequipping still answers true when the backpack refuses, because the result tells whether a
    // slot held the item, not where the item went.
    EXPECT_TRUE(equipment->Unequip(swordTemplate, true)); // refused by the backpack: dropped
    EXPECT_TRUE(equipment->GetEquipment().empty());
    EXPECT_FALSE(equipment->Unequip(swordTemplate, true)); // no slot holds it now
}

TEST_F(EquipmentTest, AnItemTakenFromTheBackpackGoesBackWhenItCannotBeEquipped) {
    // One stack of two level 1 swords, so a sword taken out and put back shows as a count of 2
    // again.
    backpack->stacks = {{weaponType, 1, "sword", 2}};
    equipment->Equip(swordTemplate, 0); // the only slot is full

    EXPECT_FALSE(equipment->EquipFromBackPack(weaponType, 1, "sword"));
    EXPECT_EQ(backpack->Count("sword"), 2);
    EXPECT_EQ(equipment->gameObject()->childCount(), 1); // ItemParent, the failed instance destroyed
    test.Frame();
    // ItemParent is empty after the frame: the failed instance is gone, and the template, equipped
    // as an existing object, was not moved under it.
    EXPECT_EQ(equipment->gameObject()->GetChild(0)->childCount(), 0);
}

TEST_F(EquipmentTest, SlotsAreStoredOnDestructionAndLoadedBack) {
    equipment->Equip(swordTemplate, 4);
    // Storing happens as the component is destroyed, so the frame must run before the preferences
    // are read.
    Engine::Destroy(equipment->gameObject());
    test.Frame();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("inventory.equipment.id.slot.0"), "sword");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("inventory.equipment.level.slot.0"), 4);

    // The keys hold a slot number and no player name, so another object with slots of its own
    // reads what the first one stored.
    auto* loaded = GameObject::CreateWith<Equipment>("Player again")->GetComponent<Equipment>();
    // The slots have to exist before Load, which fills them by index and does not create them
    // here.
    loaded->slots = {{weaponType, nullptr, ""}};
    loaded->Load();
    ASSERT_EQ(loaded->GetEquipment().size(), 1u);
    EXPECT_EQ(loaded->GetEquipment()[0]->level, 4);
    // Loading goes by the stored id and gives a fresh instance, not the template that was equipped
    // before.
    EXPECT_NE(loaded->GetEquipment()[0], swordTemplate);
}

// A stored item the registry no longer holds leaves its slot empty with a warning; the other
// slots are loaded as stored, at the start of the component when asked.
TEST_F(EquipmentTest, AStoredItemOfAnUnknownIdIsLeftOutWhenLoading) {
    Engine::PlayerPrefs::SetString("inventory.equipment.id.slot.0", "bow");
    Engine::PlayerPrefs::SetInt("inventory.equipment.level.slot.0", 1);
    Engine::PlayerPrefs::SetString("inventory.equipment.id.slot.1", "sword");
    Engine::PlayerPrefs::SetInt("inventory.equipment.level.slot.1", 2);
    Testing::LogCapture log;
    GameObject* object = GameObject::Create("Player again");
    // Kept inactive while the slots and loadOnStart are set, so the component starts with both in
    // place. Activating it and running a frame then triggers the load.
    object->SetActive(false);
    auto* loaded = object->AddComponent<Equipment>();
    loaded->slots = {{weaponType, nullptr, ""}, {weaponType, nullptr, ""}};
    loaded->loadOnStart = true;
    object->SetActive(true);
    test.Frame();
    // Two slots but one entry: empty slots are left out of the list, so index 0 here is the sword
    // of slot 1.
    ASSERT_EQ(loaded->GetEquipment().size(), 1u);
    EXPECT_EQ(loaded->GetEquipment()[0]->id, "sword");
    EXPECT_EQ(loaded->GetEquipment()[0]->level, 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Equipment: the stored item \"bow\" of slot 0 is unknown"));
    // The registry logs an error of its own for a missing item, as its tests show. Loading has to
    // find out that \"bow\" is unknown without causing that error.
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

TEST(EquipStatsChangerTest, OneModifierPerLevelReached) {
    Testing::TestRuntime test;
    GameObject* root = GameObject::Create("ring");
    auto* item = root->AddComponent<ItemDefinition>();
    item->EquipmentBehavioursParent = GameObject::Create("Equipment", root);
    auto* changer = item->EquipmentBehavioursParent.Get()->AddComponent<EquipStatsChanger>();
    changer->statsToChange = std::make_shared<Gameplay::PlayerStats>("Luck");
    auto* backpack = GameObject::Create("Backpack")->AddComponent<ItemsTesting::FakeBackpack>();

    // Level -1 lies below the first level, so no modifier is added.
    changer->Equip(-1);
    EXPECT_TRUE(changer->statsToChange->Modifiers().empty());
    item->OnEquip(3); // levels 0 to 3, each worth 1 without settings
    EXPECT_EQ(changer->statsToChange->Modifiers().size(), 4u);
    EXPECT_FLOAT_EQ(changer->statsToChange->GetStats(), 4);
    item->OnUpgrade(false, *backpack); // 3 to 4 while equipped: one more
    EXPECT_FLOAT_EQ(changer->statsToChange->GetStats(), 5);
    // The value for level 4 is the sum over levels 0 to 4, five times 1, and agrees with the stat
    // after the upgrade.
    EXPECT_FLOAT_EQ(changer->GetCurrentValue(4), 5);
    // Removes all five modifiers, including the one added by the upgrade after equipping.
    item->OnUnequip(4);
    EXPECT_TRUE(changer->statsToChange->Modifiers().empty());
}

// Fills in the overrides a concrete mesh behaviour needs; the sorting and the index search under
// test come from EquipMesh.
class MeshByLevel : public EquipMesh {
public:
    void TryGetTemplateHolder(int32_t) override {}
    bool CanEquip() override { return true; }
    void OnLevelChanged(int32_t, int32_t) override {}
};

TEST(EquipMeshTest, TheModelOfTheHighestConfigurationReached) {
    Testing::TestRuntime test;
    auto* mesh = GameObject::CreateWith<MeshByLevel>("Mesh")->GetComponent<MeshByLevel>();
    // Listed out of order on purpose: the search relies on ascending levels, and the indexes
    // expected below are those after sorting.
    mesh->templatesConfig = {{5, nullptr, nullptr}, {0, nullptr, nullptr}, {2, nullptr, nullptr}};
    test.Frame(); // Start sorts them: 0, 2, 5
    // The last configuration whose level is not above the asked one wins: level 4 lies between 2
    // and 5 and gives index 1, and level 9 is past the end and stays at index 2.
    for (auto [level, index] : {std::pair{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {9, 2}}) {
        EXPECT_EQ(mesh->FindMeshIndex(level), index) << level;
    }
}

} // namespace
