/*
 * Checks that data assets can be found by name, by hashed key and by category, against one small
 * table filled in the fixture's constructor. Init is left to the tests, so each can query the
 * manager before it or change AssetCategories first. Log output is checked as well, since an
 * unknown name and an item of the wrong class both answer null and differ in the error line.
 */
#include "core/events/registry/DataAssetsManager.h"

#include "core/events/registry/NameHash.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

using namespace std::string_literals;

namespace {

struct HashCase {
    std::string name;
    int32_t key;
};

class NameHashTest : public ::testing::TestWithParam<HashCase> {};

TEST_P(NameHashTest, KeysOverUtf16CodeUnits) {
    EXPECT_EQ(HashName(GetParam().name), GetParam().key);
}

// The s suffix matters in the last case: a plain literal would be cut at the zero before HashName
// saw it, while this string carries three characters.
INSTANTIATE_TEST_SUITE_P(Names, NameHashTest,
                         ::testing::Values(HashCase{"", 371857150}, HashCase{"abc", 1099313834},
                                           HashCase{"GameConfig", 1539286262},
                                           HashCase{"ArenaConfigs", -637653932},        // negative keys
                                           HashCase{"\xC3\xA9", 372029253},             // one unit, U+00E9
                                           HashCase{"Gem\xF0\x9F\x98\x80", 1555336704}, // a surrogate pair
                                           HashCase{"a\0b"s, 372029373}));              // a zero unit ends it

// Two kinds of data asset, as the game's configuration and arenas are.
class GameConfig : public Engine::Asset {
public:
    using Engine::Asset::Asset;
};
class ArenaConfig : public Engine::Asset {
public:
    using Engine::Asset::Asset;
};

class TestableDataAssetsManager : public DataAssetsManager {
public:
    using DataAssetsManager::Init;
};

class DataAssetsManagerTest : public ::testing::Test {
protected:
    DataAssetsManagerTest() {
        manager = Engine::GameObject::Create("Managers")->AddComponent<TestableDataAssetsManager>();
        // "Empty" has no asset and "Odd" holds a GameConfig among the arenas, which puts one null
        // and one wrong class between two good items.
        manager->AssetCategories = {
            {"Game", {{"GameConfig", gameConfig}}},
            {"ArenaConfigs", {{"Forest", forest}, {"Empty", nullptr}, {"Odd", oddOne}, {"Desert", desert}}},
        };
    }

    // Declared first, so the runtime is up before the assets are made and goes down after them.
    Testing::TestRuntime test;
    TestableDataAssetsManager* manager;
    std::shared_ptr<GameConfig> gameConfig =
        std::make_shared<GameConfig>("GameConfig");
    std::shared_ptr<ArenaConfig> forest = std::make_shared<ArenaConfig>("Forest");
    std::shared_ptr<ArenaConfig> desert = std::make_shared<ArenaConfig>("Desert");
    std::shared_ptr<GameConfig> oddOne = std::make_shared<GameConfig>("Odd");
};

TEST_F(DataAssetsManagerTest, FindsItemsByNameAndKey) {
    manager->Init();
    Testing::LogCapture log;
    EXPECT_EQ(manager->GetAsset<GameConfig>("GameConfig"), gameConfig);
    EXPECT_EQ(manager->GetAsset<GameConfig>(HashName("GameConfig")), gameConfig);
    EXPECT_EQ(manager->GetAsset<ArenaConfig>("GameConfig"), nullptr); // another class: no log line
    EXPECT_EQ(manager->GetAsset<ArenaConfig>("Empty"), nullptr);
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(manager->GetAssetId(desert.get()), HashName("Desert"));
    EXPECT_EQ(manager->GetAsset<ArenaConfig>(manager->GetAssetId(desert.get())), desert);
    ArenaConfig stranger("Stranger");
    EXPECT_EQ(manager->GetAssetId(&stranger), 0);
}

TEST_F(DataAssetsManagerTest, ACategoryKeepsEveryPositionInItemOrder) {
    manager->Init();
    auto arenas = manager->GetAssetsFromCategory<ArenaConfig>("ArenaConfigs");
    ASSERT_TRUE(arenas.has_value());
    // Positions 1 and 2 stay as nulls, so Desert keeps index 3.
    EXPECT_EQ(*arenas, (std::vector<std::shared_ptr<ArenaConfig>>{forest, nullptr, nullptr, desert}));
}

TEST_F(DataAssetsManagerTest, UnknownNamesLogAndAnswerNothing) {
    // The first pass asks, before Init, for names that are in the table; the second asks, after
    // Init, for names that are not. Both must log the same two errors.
    for (bool initialised : {false, true}) {
        if (initialised) {
            manager->Init();
        }
        Testing::LogCapture log;
        EXPECT_EQ(manager->GetAsset<ArenaConfig>(initialised ? "Volcano" : "Forest"), nullptr);
        EXPECT_EQ(manager->GetAssetsFromCategory<ArenaConfig>(initialised ? "Nope" : "ArenaConfigs"),
                  std::nullopt);
        EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
                  (std::vector<std::string>{"!!! IO IO IO there is no SO", "!!! IO IO IO there is no SOS"}));
    }
}

TEST_F(DataAssetsManagerTest, ARepeatedItemNameFailsInit) {
    // The repeat sits in another category and points to the same asset, so item names must be
    // unique over the whole table.
    manager->AssetCategories.push_back({"More", {{"Forest", forest}}});
    EXPECT_THROW(manager->Init(), std::invalid_argument);
}

} // namespace
