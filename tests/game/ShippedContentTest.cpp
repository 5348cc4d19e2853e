#include "economy/arenas/ArenaCatalogue.h"
#include "economy/items/ItemCatalogue.h"
#include "economy/items/RarityCatalogue.h"
#include "economy/items/WeaponRarity.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/ContentTypes.h"
#include "game/MatchAssets.h"
#include "gameplay/items/ItemType.h"
#include "gameplay/weapons/SpecialAttackTemplates.h"
#include "gameplay/weapons/WeaponModels.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>

namespace {

// The game's own content files read without a single warning or error: four arenas or more, each
// with its picture and clips, and the weapon catalogue with a shard for every weapon, its skills
// finding the match's shared assets, the special attacks' templates as in the game, and each
// weapon naming a model and a hit effect of the game's weapon models (registered as in the game),
// and every weapon in one of the rarities.
TEST(ShippedContentTest, ReadsWithoutAWarning) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    Weapons::SpecialAttackTemplates::Register();
    const Game::MatchAssets match = Game::MatchAssets::Create();
    Weapons::WeaponModels::Register(match.weaponHit, match.weaponGraphics);
    auto shared = [&match](const std::string& name) { return match.Named(name); };
    ContentTypes types = ContentTypes::Load();
    ArenaCatalogue arenas = ArenaCatalogue::Load(types, nullptr);
    ItemVInventory::ItemCatalogue items = ItemVInventory::ItemCatalogue::Load(types, nullptr, shared);
    std::vector<std::string> weaponIds;
    for (const auto& item : items.items) {
        if (item.id.find("_shard") == std::string::npos) {
            weaponIds.push_back(item.id);
        }
    }
    const auto rarities = ItemVInventory::RarityCatalogue::Load();

    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty()) << log.Texts(Engine::LogLevel::Error).front();
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Warning).empty()) << log.Texts(Engine::LogLevel::Warning).front();
    ASSERT_GE(arenas.arenas.size(), 4u);
    std::set<int32_t> buildIndices;
    for (const auto& arena : arenas.arenas) {
        EXPECT_TRUE(arena->Sprite()) << arena->GetName();
        EXPECT_TRUE(arena->ArenaClipsChanger()) << arena->GetName();
        EXPECT_GE(arena->BuildIndex(), 2) << arena->GetName(); // 0 and 1 are the boot and main scenes
        buildIndices.insert(arena->BuildIndex());
    }
    EXPECT_EQ(buildIndices.size(), arenas.arenas.size());
    EXPECT_EQ(arenas.unlockRules.size(), arenas.arenas.size());
    EXPECT_EQ(arenas.unlockRules.front().trophiesToUnlock, 0); // a rule every player meets

    std::set<std::string> ids;
    for (const auto& item : items.items) {
        ids.insert(item.id);
    }
    ASSERT_TRUE(items.FindType("Weapon"));
    for (const auto& arena : arenas.arenas) {
        EXPECT_TRUE(ids.contains(arena->RecomendedWeaponId())) << arena->GetName();
    }
    size_t weapons = 0;
    for (const auto& id : ids) {
        if (id.find("_shard") == std::string::npos) {
            ++weapons;
            EXPECT_TRUE(ids.contains(id + "_shard")) << id;
        }
    }
    EXPECT_GE(weapons, 4u);
    for (const auto& weapon : weaponIds) {
        EXPECT_TRUE(std::any_of(rarities.groups.begin(), rarities.groups.end(), [&](const auto& group) {
            return std::find(group.weaponStrings.begin(), group.weaponStrings.end(), weapon) != group.weaponStrings.end();
        })) << weapon << " has no rarity";
    }
    for (const auto& group : rarities.groups) {
        for (const auto& weapon : group.weaponStrings) {
            EXPECT_TRUE(ids.contains(weapon)) << group.weaponRarity->GetName() << " lists " << weapon;
        }
    }
}

} // namespace
