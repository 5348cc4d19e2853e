/*
 * Feeds arena tables as JSON to the catalogue reader and checks what it keeps, what it refuses and
 * the error it logs. One playable arena serves as the pattern, and the refused cases depart from
 * it in one place, which ties the logged reason to that change. The crystal and gem types and a
 * lookup from build index to spawn points are passed in beside the file. A refused arena must not
 * disturb its neighbours, so the shared refusal test puts it between two good ones.
 */
#include "economy/arenas/ArenaCatalogue.h"

#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/AudioClipsChanger.h"
#include "gameplay/content/ContentTypes.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Common::Utils::Json;

// Built on the first call and then shared, because the tests compare type objects by identity: the
// arenas and the lookups must use the same table. Shard scores Red alone, so it cannot serve an
// arena that also has Blue crystals.
const ContentTypes& Types() {
    static const ContentTypes types = ContentTypes::Read(Json::parse(R"([{"name": "Red"}, {"name": "Blue"}])"),
                                                         Json::parse(R"([
        {"name": "Chip", "crystalValues": [{"CrystalType": "Red", "Score": 10}, {"CrystalType": "Blue", "Score": 15}]},
        {"name": "Jewel", "crystalValues": [{"CrystalType": "Red", "Score": 60}, {"CrystalType": "Blue", "Score": 90}]},
        {"name": "Shard", "crystalValues": [{"CrystalType": "Red", "Score": 5}]}])"));
    return types;
}

// An arena that plays, as JSON, with one member replaced when `member` is given.
Json Arena(const std::string& name, const std::string& member = "", const Json& value = nullptr) {
    Json arena = Json::parse(R"({
        "_BuildIndex": 2,
        "trophiesToUnlock": 100,
        "_CrystalTypeChances": [{"_CrystalType": "Red", "_Chance": 0.7, "_MaxHP": 30},
                                {"_CrystalType": "Blue", "_Chance": 0.3, "_MaxHP": 60}],
        "_GemTypeChances": [{"_GemType": "Chip", "_Chance": 0.9}, {"_GemType": "Jewel", "_Chance": 0.1}],
        "_DropCountChances": [{"Count": 1, "Probability": 0.6}, {"Count": 2, "Probability": 0.4}]
    })");
    arena["name"] = name;
    if (!member.empty()) {
        // With the default value the member becomes JSON null and its key stays. Arena("Open",
        // "trophiesToUnlock") thus holds a null, which the reader takes as no trophies named.
        arena[member] = value;
    }
    return arena;
}

// Knows build index 2 alone, the one Arena() writes; another index yields no value, which is how
// the reader learns that a scene is no arena scene. In the pair, crystal spawn points come first
// and player spawn points second. The points are captured by value, so the returned function does
// not depend on the argument's lifetime.
ArenaCatalogue::SceneSpawnPoints Scenes(ArenaSceneSpawnPoints points) {
    return [points](int32_t buildIndex) -> std::optional<ArenaSceneSpawnPoints> {
        if (buildIndex != 2) {
            return std::nullopt;
        }
        return points;
    };
}

TEST(ArenaCatalogueTest, ReadsTheTablesAndTheUnlockRules) {
    Testing::TestRuntime test;
    // The three arenas need 0, 100 and null trophies. Zero still makes a rule; only the null makes
    // none.
    Json file = Json::array({Arena("Meadow", "trophiesToUnlock", 0), Arena("Desert"), Arena("Open", "trophiesToUnlock")});
    file[0]["clipsToChange"] = Json::parse(R"([{"audioClipName": "arenaTheme", "audioClip": "Audio/MenuMusic"}])");
    file[0]["_RecomendedWeaponId"] = "sword";
    file[1]["_DropCountChances"] = Json::parse(R"([{"Count": "3", "Probability": "1"}])"); // numbers as text

    ArenaCatalogue catalogue = ArenaCatalogue::Read(file, Types(), Scenes({4, 1}));
    ASSERT_EQ(catalogue.arenas.size(), 3u);
    const ArenaConfig& meadow = *catalogue.arenas[0];
    EXPECT_EQ(meadow.GetName(), "Meadow");
    EXPECT_EQ(meadow._Name, "Meadow"); // the fallback name is the arena's own
    EXPECT_EQ(meadow.RecomendedWeaponId(), "sword");
    EXPECT_EQ(meadow.BuildIndex(), 2);
    ASSERT_EQ(meadow.CrystalTypeChances().size(), 2u);
    // Compares the objects, not their names: the arena refers to the types of the table it was
    // given.
    EXPECT_EQ(meadow.CrystalTypeChances()[1].CrystalType(), Types().FindCrystalType("Blue"));
    EXPECT_FLOAT_EQ(meadow.GetCrystalHP(Types().FindCrystalType("Blue").get()), 60);
    EXPECT_EQ(meadow.GemTypeChances()[1].GemType(), Types().FindGemType("Jewel"));
    // The chances are 0.6 for one drop and 0.4 for two. A draw of 0.61 lies just past the first
    // running sum of 0.6, so it gives two.
    EXPECT_EQ(meadow.GetDropCount(0.61f), 2);
    ASSERT_TRUE(meadow.ArenaClipsChanger());
    EXPECT_EQ(meadow.ArenaClipsChanger()->clipsToChange.at(0).audioClipName, "arenaTheme");
    EXPECT_TRUE(meadow.ArenaClipsChanger()->clipsToChange.at(0).audioClip);
    EXPECT_EQ(catalogue.arenas[1]->GetDropCount(0.5f), 3);

    // The third arena names no trophies: no rule, so it is always open.
    ASSERT_EQ(catalogue.unlockRules.size(), 2u);
    EXPECT_EQ(catalogue.unlockRules[0].arenaIndex, 0);
    EXPECT_EQ(catalogue.unlockRules[0].trophiesToUnlock, 0);
    EXPECT_EQ(catalogue.unlockRules[1].arenaIndex, 1);
    EXPECT_EQ(catalogue.unlockRules[1].trophiesToUnlock, 100);
}

struct RefusedCase {
    Json arena;
    // The text after the refusal prefix; it is compared whole, so a change of wording in the
    // reader fails here.
    std::string reason;
};

class RefusedArenaTest : public ::testing::TestWithParam<RefusedCase> {};

// An arena that cannot be played is refused with an error naming it, and the arenas after it
// keep their order (and their unlock rules follow them).
TEST_P(RefusedArenaTest, IsLeftOutWithAnErrorNamingIt) {
    Testing::TestRuntime test;
    // Has to exist before the read below, which is when the refusal is logged.
    Testing::LogCapture log;
    Json file = Json::array({Arena("First"), GetParam().arena, Arena("Last")});

    ArenaCatalogue catalogue = ArenaCatalogue::Read(file, Types(), Scenes({4, 1}));
    ASSERT_EQ(catalogue.arenas.size(), 2u);
    EXPECT_EQ(catalogue.arenas[1]->GetName(), "Last");
    // Last is the third entry of the file, yet its rule carries 1: rule indexes count the arenas
    // kept, not the entries read.
    EXPECT_EQ(catalogue.unlockRules.back().arenaIndex, 1);
    const Json& arena = GetParam().arena;
    // Without a name, the arena is labelled by its place in the file counted from 1, so the middle
    // one is entry 2.
    std::string label = arena.contains("name") ? "\"" + arena["name"].get<std::string>() + "\"" : "entry 2";
    // The whole list of errors is compared, so one refused arena must log exactly one error.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              std::vector<std::string>{"Arena " + label + " refused (Content/Arenas): " + GetParam().reason});
}

// The cases but the last break one rule each: tables are not empty, values are finite and not
// negative, sums are above 0, types are known, hit points are positive and a gem scores each
// crystal type of its arena. In the negative gem case 0.5 - 0.1 still sums to 0.4, so a check of
// the sum alone would miss it. The last arena is valid by itself and fails only because First
// precedes it.
INSTANTIATE_TEST_SUITE_P(
    Tables, RefusedArenaTest,
    ::testing::Values(
        RefusedCase{Arena("Broken", "_CrystalTypeChances", Json::array()), "its crystal chances are empty"},
        RefusedCase{Arena("Broken", "_GemTypeChances",
                          Json::parse(R"([{"_GemType": "Chip", "_Chance": 0.5}, {"_GemType": "Jewel", "_Chance": -0.1}])")),
                    "its gem chances hold a negative or non-finite value"},
        RefusedCase{Arena("Broken", "_DropCountChances", Json::parse(R"([{"Count": 1, "Probability": 0}])")),
                    "its drop-count chances sum to 0"},
        RefusedCase{Arena("Broken", "_DropCountChances", Json::parse(R"([{"Count": -1, "Probability": 1}])")),
                    "its drop-count chances hold a negative count"},
        RefusedCase{Arena("Broken", "_CrystalTypeChances",
                          Json::parse(R"([{"_CrystalType": "Red", "_Chance": 0, "_MaxHP": 30},
                                           {"_CrystalType": "Blue", "_Chance": 0, "_MaxHP": 30}])")),
                    "its crystal chances sum to 0"},
        RefusedCase{Arena("Broken", "_CrystalTypeChances",
                          Json::parse(R"([{"_CrystalType": "Pink", "_Chance": 1, "_MaxHP": 30}])")),
                    "it names the unknown crystal type \"Pink\""},
        RefusedCase{Arena("Broken", "_CrystalTypeChances",
                          Json::parse(R"([{"_CrystalType": "Red", "_Chance": 1, "_MaxHP": 0}])")),
                    "its crystal type \"Red\" has no positive hit points"},
        RefusedCase{Arena("Broken", "_GemTypeChances", Json::parse(R"([{"_GemType": "Shard", "_Chance": 1}])")),
                    "its gem type \"Shard\" has no score for the crystal type \"Blue\""},
        RefusedCase{Arena("First"), "an earlier arena has the same name"}));

// 7 is a well-formed index that the lookup does not know. -1 gets a reason of its own instead of
// being reported as an unknown scene.
INSTANTIATE_TEST_SUITE_P(
    Scenes, RefusedArenaTest,
    ::testing::Values(RefusedCase{Arena("Broken", "_BuildIndex", 7), "its scene (build index 7) is not an arena scene"},
                      RefusedCase{Arena("Broken", "_BuildIndex", -1), "its scene build index is negative"}));

// A failed conversion or a missing required field gives its own message as the reason. It costs
// that one arena, not the whole file.
INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedArenaTest,
    ::testing::Values(RefusedCase{Arena("Broken", "_BuildIndex", "two"),
                                  "Cannot convert string to int32"},
                      RefusedCase{[] {
                                      // Arena() writes the name key even for an empty name, so the
                                      // key has to be erased to make the field missing.
                                      Json arena = Arena("");
                                      arena.erase("name");
                                      return arena;
                                  }(),
                                  "Class ArenaContent.ArenaData required field name cannot be defined."}));

TEST(ArenaCatalogueTest, ASceneWithoutSpawnPointsRefusesItsArenas) {
    Testing::TestRuntime test;
    for (auto [points, reason] : {std::pair{ArenaSceneSpawnPoints{0, 1}, std::string("has no crystal spawn point")},
                                  {ArenaSceneSpawnPoints{3, 0}, std::string("has no player spawn point")}}) {
        // A new capture each round, so the second check cannot be met by the first round's error.
        Testing::LogCapture log;
        EXPECT_TRUE(ArenaCatalogue::Read(Json::array({Arena("Meadow")}), Types(), Scenes(points)).arenas.empty());
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                                 "Arena \"Meadow\" refused (Content/Arenas): its scene (build index 2) " + reason));
    }
}

} // namespace
