/*
 * Reads weapon stats and items from JSON and checks the templates, stats and log messages that
 * come out. One helper builds a valid weapon with its shard and can replace a single member, so
 * each failing case differs from the working one in one place. Read turns the JSON into a
 * catalogue, Register hands its items to the items manager, and equipping a template then applies
 * the stats of its level. Two outcomes are kept apart: a broken stat, stat set or upgrade cost
 * refuses the entry with an error, while a missing skill or effect only costs the weapon that
 * part, with a warning.
 */
#include "economy/items/ItemCatalogue.h"

#include "core/events/values/ReferenceValue.h"
#include "economy/items/Equipment.h"
#include "economy/items/ItemsManager.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "gameplay/content/AudioClipsChanger.h"
#include "gameplay/content/ContentTypes.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/items/ItemType.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace ItemCatalogueTests {

using namespace ItemVInventory;
using Common::Utils::Json;
using Engine::GameObject;

// Built once on first use and shared by the tests. \"Red\" is the one crystal type it knows, which
// is why a stat naming \"Pink\" is refused below.
const ContentTypes& Types() {
    static const ContentTypes types =
        ContentTypes::Read(Json::parse(R"([{"name": "Red"}])"), Json::parse(R"([{"name": "Jewel"}])"));
    return types;
}

// The names are what a weapon's modifiers refer to, while the kind decides what a stat does.
// RedDamage affects the Red crystal type alone.
const Json Stats = Json::parse(R"([
    {"name": "Damage", "kind": "BaseDamage"},
    {"name": "AttackSpeed", "kind": "BaseAttackSpeed"},
    {"name": "RedDamage", "kind": "CrystalDamage", "AffectedTypes": ["Red"], "TranslationKey": "stat.crystal"}
])");

// The weapon skills the items name.
const SkillContent Skills{Json::array(), Json::parse(R"([{"name": "Toll", "kind": "SoftMultiplier", "softMultiplier": 1.5}])"), {}};

// A weapon of two levels and its shard, with one member of the weapon part replaced when given.
Json Items(const std::string& member = "", const Json& value = nullptr) {
    // Two stat sets give levels 0 and 1, and the single upgrade cost is the step between them. The
    // shard must be in the list too, since an upgrade asking for an unknown item refuses the
    // weapon.
    Json items = Json::parse(R"([
        {"id": "axe", "type": "Weapon", "weapon": {
            "_Name": "Axe",
            "clipsToChange": [{"audioClipName": "weaponHit", "audioClip": "Audio/weaponHit"}],
            "StatsOnLevel": [
                {"modifiers": [{"stat": "Damage", "amount": 15}, {"stat": "AttackSpeed", "amount": 0.75}]},
                {"modifiers": [{"stat": "Damage", "amount": 18}, {"stat": "RedDamage", "amount": 0.3}],
                 "skills": ["Toll"]}
            ],
            "UpgradeRequirementsOnLevel": [{"ItemsIds": ["axe_shard", "soft"], "ItemsCount": [2, 100]}]
        }},
        {"id": "axe_shard", "type": "WeaponShard"}
    ])");
    if (!member.empty()) {
        // Replaces the whole member of the axe, or adds it when the weapon has none, as with
        // _Template. The shard is left alone.
        items[0]["weapon"][member] = value;
    }
    return items;
}

TEST(ItemCatalogueTest, WeaponsBecomeTemplatesInRegistryOrder) {
    Testing::TestRuntime test;
    auto activeWeapon = std::make_shared<ReferenceValue>("CurrentWeapon");
    ItemCatalogue catalogue = ItemCatalogue::Read(Stats, Items(), Types(), activeWeapon, Skills);
    ASSERT_EQ(catalogue.items.size(), 2u);
    ASSERT_EQ(catalogue.itemTypes.size(), 2u);
    EXPECT_EQ(catalogue.FindType("Weapon")->GetName(), "Weapon");

    ItemsManager* manager = nullptr;
    CoreTesting::LoadManagers([&](GameObject* container) {
        manager = CoreTesting::AddManager<ItemsManager>(container);
        // The items are registered inside the callback, while the managers are being set up, so
        // that the lookups below find them.
        catalogue.Register(*manager, manager->gameObject());
    });
    // Indexes follow the order of the JSON: the axe is 0 and its shard 1.
    EXPECT_EQ(manager->GetItemIndex("axe_shard"), 1);
    auto* axe = manager->GetTemplate("axe")->GetComponent<WeaponItemDefinition>();
    ASSERT_TRUE(axe);
    EXPECT_EQ(axe->id, "axe");
    EXPECT_EQ(axe->itemType(), catalogue.FindType("Weapon"));
    // The key is formed from the id \"axe\", while the shown name comes from _Name.
    EXPECT_EQ(axe->WeaponData()->Id_Key(), "weapon.name.axe");
    EXPECT_EQ(axe->WeaponData()->Name(), "Axe");
    EXPECT_TRUE(axe->WeaponData()->AudioClipsChanger()->clipsToChange.at(0).audioClip);
    EXPECT_FLOAT_EQ(axe->GetStrength(0), 15);
    EXPECT_FLOAT_EQ(axe->GetAttackSpeed(0), 0.75f);
    EXPECT_EQ(axe->GetUpgradeRequirementsFlat(0), (UpgradeRequirements{{"axe_shard", "soft"}, {2, 100}}));
    // The highest level is 1, not 2, because levels count from 0 and there are two stat sets.
    EXPECT_EQ(axe->MaxLevel(), 1);
    EXPECT_EQ(ItemsManager::DefinitionOf(manager->GetTemplate("axe_shard"))->itemType(), catalogue.FindType("WeaponShard"));

    // Equipping the template at level 1 makes its data the active weapon, with that level's stats.
    auto* equipment = GameObject::CreateWith<Equipment>("Player")->GetComponent<Equipment>();
    // The slot uses the catalogue's own type object, the same one the template carries.
    equipment->slots = {{catalogue.FindType("Weapon"), nullptr, ""}};
    ASSERT_TRUE(equipment->Equip(axe, 1));
    EXPECT_EQ(activeWeapon->Value(), axe->WeaponData().get());
    // Level 1 has its own full set and adds nothing from level 0: damage 18, raised by 0.3 for
    // Red, gives 18 * 1.3 = 23.4. The skill's 1.5 is reported separately on the next line and is
    // not part of this damage.
    EXPECT_FLOAT_EQ(axe->WeaponData()->Stats()->GetDamage(Types().FindCrystalType("Red").get()), 18 * 1.3f);
    EXPECT_FLOAT_EQ(axe->WeaponData()->Stats()->GetSoftMultiplier(), 1.5f);
}

// One replaced weapon member with the end of the error it must cause; the test itself adds the
// part naming the item.
struct RefusedCase {
    std::string member;
    Json value;
    std::string reason;
};

class RefusedWeaponTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedWeaponTest, IsLeftOutWithAnErrorNamingIt) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    // No skills are passed here. A skill that cannot be found gives only a warning, so the errors
    // compared below hold just the refusal.
    ItemCatalogue catalogue = ItemCatalogue::Read(Stats, Items(GetParam().member, GetParam().value), Types(), nullptr);
    // The shard is still read: refusing one item does not stop the rest of the list.
    ASSERT_EQ(catalogue.items.size(), 1u);
    EXPECT_EQ(catalogue.items[0].id, "axe_shard");
    // Comparing the full list also proves that a refused weapon logs exactly one error.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              std::vector<std::string>{"Item \"axe\" refused (Content/Items): " + GetParam().reason});
}

// Each value breaks one rule and keeps the others. The last case, for example, gives one id and
// one count, so the lengths agree and the unknown id is what refuses it; the case before it has a
// known id but 1 id against 2 counts.
INSTANTIATE_TEST_SUITE_P(
    Weapons, RefusedWeaponTest,
    ::testing::Values(
        RefusedCase{"StatsOnLevel", Json::array(), "the weapon has no stat sets"},
        RefusedCase{"UpgradeRequirementsOnLevel", Json::array(), "the weapon has no upgrade costs"},
        RefusedCase{"StatsOnLevel", Json::parse(R"([{"modifiers": [{"stat": "Luck", "amount": 1}]}])"),
                    "it names the unknown stat \"Luck\""},
        RefusedCase{"UpgradeRequirementsOnLevel", Json::parse(R"([{"ItemsIds": ["axe_shard"], "ItemsCount": [2, 100]}])"),
                    "an upgrade cost lists 1 ids and 2 counts"},
        RefusedCase{"UpgradeRequirementsOnLevel", Json::parse(R"([{"ItemsIds": ["sword_shard"], "ItemsCount": [2]}])"),
                    "its upgrade asks for the unknown item \"sword_shard\""}));

TEST(ItemCatalogueTest, AWeaponGoesWithoutASkillItNamesWronglyWithAWarning) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    // The unknown skill comes before the known one, and the single warning expected names only
    // Fireball, so the wrong name does not spoil the one after it.
    Json items = Items("StatsOnLevel", Json::parse(R"([{"modifiers": [{"stat": "Damage", "amount": 15}],
                                                         "skills": ["Fireball", "Toll"]}])"));
    ItemCatalogue catalogue = ItemCatalogue::Read(Stats, items, Types(), nullptr, Skills);
    ASSERT_EQ(catalogue.items.size(), 2u);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
              std::vector<std::string>{"Item \"axe\" (Content/Items) goes without the unknown or refused skill "
                                       "\"Fireball\" in axe level 0"});
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
}

TEST(ItemCatalogueTest, AWeaponTakesItsModelAndHitEffectFromTheirTemplatesOrGoesWithoutWithAWarning) {
    Testing::TestRuntime test;
    // Only the model's path is registered. The hit effect's path leads nowhere, so one warning is
    // expected for the effect and none for the model.
    Engine::Resources::RegisterPrefab("Weapons/axe/Model", [](GameObject* parent) { return GameObject::Create("axe", parent); });
    Json items = Items("_Template", "Weapons/axe/Model");
    items[0]["weapon"]["_HitTemplate"] = "Effects/Nowhere";
    Testing::LogCapture log;
    ItemCatalogue catalogue = ItemCatalogue::Read(Stats, items, Types(), nullptr, Skills);
    ASSERT_EQ(catalogue.items.size(), 2u);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
              std::vector<std::string>{"Item \"axe\" has no hit effect at Effects/Nowhere"});
}

TEST(ItemCatalogueTest, AStatOfAnUnknownKindOrTypeIsRefused) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    // The two entries fail at different checks: Luck has no valid kind, while Pink has a valid
    // kind but names a crystal type that is not in Types().
    Json stats = Json::parse(R"([{"name": "Luck", "kind": "Luck"}, {"name": "Pink", "kind": "CrystalDamage", "AffectedTypes": ["Pink"]}])");
    EXPECT_TRUE(ItemCatalogue::Read(stats, Json::array(), Types(), nullptr).stats.empty());
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              (std::vector<std::string>{
                  "Weapon stat \"Luck\" refused (Content/WeaponStats): its kind \"Luck\" is not a stat kind",
                  "Weapon stat \"Pink\" refused (Content/WeaponStats): it names the unknown crystal type \"Pink\""}));
}

} // namespace ItemCatalogueTests
