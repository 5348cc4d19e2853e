/*
 * Checks how crystal and gem types are read from JSON. Crystals are read along with the gems
 * because a gem's score entries name crystals, and those names are resolved to the crystal objects
 * that BaseScore is later asked about. An entry that cannot be used is refused with one logged
 * error and does not throw.
 */
#include "gameplay/content/ContentTypes.h"

#include "engine/render/Material.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Common::Utils::Json;

TEST(ContentTypes, CrystalColoursBecomeTheirMaterialAndGemKindsScorePerColour) {
    Testing::TestRuntime test;
    ContentTypes types = ContentTypes::Read(
        Json::parse(R"([{"name": "Red", "color": [1, 0.2, 0.1]}, {"name": "Ice", "color": [0.8, 0.9, 1, 0.5]},
                        {"name": "Plain"}])"),
        Json::parse(R"([{"name": "Chip", "crystalValues": [{"CrystalType": "Red", "Score": 10},
                                                         {"CrystalType": "Ice", "Score": 12.5}]}])"));
    ASSERT_EQ(types.crystalTypes.size(), 3u);
    const auto& red = types.crystalTypes[0]->CrystalMaterial();
    ASSERT_TRUE(red);
    // Three numbers are enough; the alpha is filled in as 1, which keeps the material opaque.
    EXPECT_EQ(red->color(), Engine::Color(1, 0.2f, 0.1f, 1));
    EXPECT_FALSE(red->isTransparent());
    EXPECT_TRUE(types.crystalTypes[1]->CrystalMaterial()->isTransparent()) << "an alpha below 1";
    // Without a colour there is no material, so callers have to expect null here.
    EXPECT_EQ(types.crystalTypes[2]->CrystalMaterial(), nullptr);

    ASSERT_EQ(types.gemTypes.size(), 1u);
    const auto& chip = *types.gemTypes[0];
    EXPECT_FLOAT_EQ(chip.BaseScore(types.crystalTypes[0].get()), 10);
    EXPECT_FLOAT_EQ(chip.BaseScore(types.crystalTypes[1].get()), 12.5f);
    // Asking for a crystal the gem has no score for throws; it does not count as 0.
    EXPECT_THROW(chip.BaseScore(types.crystalTypes[2].get()), std::out_of_range);
}

TEST(ContentTypes, AColourOrAScoreThatCannotBeUsedRefusesItsEntry) {
    struct Case {
        const char* crystals;
        const char* gems;
        std::string error;
    };
    const std::vector<Case> cases = {
        {R"([{"name": "Red", "color": [1, 0]}])", "[]",
         R"(Crystal type "Red" refused (Content/CrystalTypes): its colour is not three or four numbers)"},
        {R"([{"name": "Red", "color": [1, 0, 2]}])", "[]",
         R"(Crystal type "Red" refused (Content/CrystalTypes): its colour has a value outside 0 to 1)"},
        {R"([{"name": "Red"}])",
         R"([{"name": "Chip", "crystalValues": [{"CrystalType": "Pink", "Score": 1}]}])",
         R"(Gem type "Chip" refused (Content/GemTypes): it scores the unknown crystal type "Pink")"},
        {R"([{"name": "Red"}])",
         R"([{"name": "Chip", "crystalValues": [{"CrystalType": "Red", "Score": -1}]}])",
         R"(Gem type "Chip" refused (Content/GemTypes): its score for "Red" is negative or not a number)"},
    };
    for (const Case& c : cases) {
        Testing::TestRuntime test;
        // A new capture for each case, so that messages do not add up from one case to the next.
        Testing::LogCapture log;
        ContentTypes::Read(Json::parse(c.crystals), Json::parse(c.gems));
        // Compares the complete list of errors: a second message fails the test as much as a wrong
        // text.
        EXPECT_EQ(log.Texts(Engine::LogLevel::Error), std::vector<std::string>{c.error});
    }
}

} // namespace
