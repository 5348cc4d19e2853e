/*
 * Tests the table that gives each pair of crystal type and gem type its picture. The first test
 * loads the game's own table and looks up every pair; the second reads a small table with faults.
 * Row order matters because rows are addressed by index, so the tests also check which entries
 * stay and where.
 */
#include "gameplay/crystals/gems/GemSpritesContent.h"

#include "engine/resources/Asset.h"
#include "gameplay/content/ContentTypes.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Common::Utils::Json;

TEST(GemSpritesContent, TheGamesTableHasAPictureForEveryDropAndEveryColour) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    ContentTypes types = ContentTypes::Load();
    auto table = GemSpritesContent::Load(types);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    // Each colour has one row per gem kind and one more for the colour alone, whose gem type is
    // null.
    ASSERT_EQ(table.size(), types.crystalTypes.size() * (types.gemTypes.size() + 1));
    for (const auto& crystal : types.crystalTypes) {
        for (const auto& gem : types.gemTypes) {
            auto found = std::find_if(table.begin(), table.end(), [&](const auto& mapper) {
                return mapper.GemCrystalDefinition ==
                       UI::GemSpritesManager::GemCrystalDefinition{gem, crystal};
            });
            // This must stop the test on a miss, because the next line dereferences the iterator.
            ASSERT_NE(found, table.end()) << crystal->GetName() << " " << gem->GetName();
            EXPECT_TRUE(found->Sprite) << crystal->GetName() << " " << gem->GetName();
        }
    }
    // The order of the file is the order of the indices: each colour, then its gem kinds.
    EXPECT_EQ(table[0].GemCrystalDefinition.CrystalType, types.FindCrystalType("Red"));
    EXPECT_EQ(table[0].GemCrystalDefinition.GemType, nullptr);
    EXPECT_EQ(table[11].GemCrystalDefinition.CrystalType, types.FindCrystalType("Blue"));
    EXPECT_EQ(table[11].GemCrystalDefinition.GemType, types.FindGemType("Jewel"));
}

TEST(GemSpritesContent, AnEntryThatCannotBeShownInItsPlaceIsRefused) {
    Testing::TestRuntime test;
    ContentTypes types =
        ContentTypes::Read(Json::parse(R"([{"name": "Red"}])"), Json::parse(R"([{"name": "Chip"}])"));
    Testing::LogCapture log;
    // Entry 1 is good, 2 and 3 name unknown types, 4 repeats the pair of entry 1 with another
    // picture, and 5 is a valid pair whose picture does not exist.
    auto table = GemSpritesContent::Read(Json::parse(R"([
        {"CrystalType": "Red", "GemType": "Chip", "Sprite": "Gems/Red_Chip"},
        {"CrystalType": "Pink", "Sprite": "Gems/Red"},
        {"CrystalType": "Red", "GemType": "Shard", "Sprite": "Gems/Red"},
        {"CrystalType": "Red", "GemType": "Chip", "Sprite": "Gems/Red"},
        {"CrystalType": "Red", "Sprite": "Gems/Nowhere"}])"),
                                         types);
    // Entries 1 and 5 remain. Refused entries leave no gap, so entry 5 becomes row 1.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_TRUE(table[0].Sprite);
    EXPECT_EQ(table[1].Sprite, nullptr) << "kept in its place without a picture";
    EXPECT_EQ(
        log.Texts(Engine::LogLevel::Error),
        (std::vector<std::string>{
            "Gem picture entry 2 refused (Content/GemSprites): it names the unknown crystal type \"Pink\"",
            "Gem picture entry 3 refused (Content/GemSprites): it names the unknown gem type \"Shard\"",
            "Gem picture entry 4 refused (Content/GemSprites): an earlier entry has the same crystal and gem "
            "type"}));
    // A missing picture is only a warning, since the row stays in the table. The message gives the
    // entry's place in the file, counted from 1, not its row.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
              std::vector<std::string>{"Gem picture entry 5 has no picture at Gems/Nowhere"});
}

} // namespace
