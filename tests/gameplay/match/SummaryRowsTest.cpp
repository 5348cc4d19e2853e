#include "gameplay/match/SummaryRows.h"

#include "core/events/payloads/MatchEvents.h"
#include "core/managers/ManagersContainer.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/Gem.h"
#include "gameplay/content/GemType.h"
#include "gameplay/crystals/gems/GemSpritesManager.h"
#include "tests/core/support/BuildScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Engine::LogLevel;
using Rows = std::vector<SummaryData>;

// A gem picture table of chips from red crystals (index 0), cut gems from red crystals (1) and
// chips from blue crystals (2).
class SummaryRowsTest : public ::testing::Test {
protected:
    SummaryRowsTest() {
        CoreTesting::BuildScene([this] {
            auto* root = Engine::GameObject::Create("Managers");
            root->AddComponent<Common::Managers::ManagersContainer>();
            table =
                Engine::GameObject::Create("GemSpritesManager", root)->AddComponent<UI::GemSpritesManager>();
            for (const auto& [gem, crystal] : {std::pair{chip, red}, {cut, red}, {chip, blue}}) {
                table->SpriteMappers.push_back(
                    {std::make_shared<Engine::Sprite>("picture", nullptr), {gem, crystal}});
            }
        });
    }
    std::shared_ptr<const Events::GemCollectedEvent>
    Collected(const std::shared_ptr<Crystals::GemType>& type,
              const std::shared_ptr<Crystals::CrystalType>& crystal, float score) const {
        auto gem = std::make_shared<Gem>();
        gem->GemType = type;
        gem->CrystalType = crystal;
        gem->ScoreValue = score;
        return std::make_shared<const Events::GemCollectedEvent>(gem);
    }

    Testing::TestRuntime test;
    std::shared_ptr<Crystals::CrystalType> red = std::make_shared<Crystals::CrystalType>("Red");
    std::shared_ptr<Crystals::CrystalType> blue = std::make_shared<Crystals::CrystalType>("Blue");
    std::shared_ptr<Crystals::GemType> chip = std::make_shared<Crystals::GemType>("Chip");
    std::shared_ptr<Crystals::GemType> cut = std::make_shared<Crystals::GemType>("Cut");
    UI::GemSpritesManager* table = nullptr;
};

// Gems are grouped by picture in the order each picture was first collected, with the count and the
// summed score; a gem whose pair has no picture is left out with an error, not a failure, and
// without a table no gem is grouped.
TEST_F(SummaryRowsTest, GemsAreGroupedByPictureInFirstCollectedOrder) {
    struct Case {
        SummaryRows::Gems gems;
        bool withTable;
        Rows rows;
        size_t errors;
    };
    const std::vector<Case> cases = {
        {{}, true, {}, 0},
        {{Collected(chip, blue, 5), Collected(chip, red, 2), Collected(chip, blue, 1.5f),
          Collected(chip, blue, 3)},
         true,
         {{2, 3, 9.5f}, {0, 1, 2}},
         0},
        {{Collected(cut, blue, 7), Collected(cut, red, 4)}, true, {{1, 1, 4}}, 1},
        {{Collected(chip, red, 2), Collected(cut, red, 4)}, false, {}, 1},
        {{}, false, {}, 0},
    };
    for (const auto& c : cases) {
        Testing::LogCapture log;
        EXPECT_EQ(SummaryRows(c.withTable ? table : nullptr).Group(c.gems), c.rows);
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), c.errors);
    }
}

// The opponent's rows are checked against the size of the table: three pictures here, none without
// a table.
TEST_F(SummaryRowsTest, TheOpponentsRowsAreCheckedAgainstTheTable) {
    Testing::LogCapture log;
    const Rows rows = {{0, 1, 1}, {2, 4, 10}, {3, 1, 1}};
    EXPECT_EQ(SummaryRows(table).CheckOpponentRows(rows), (Rows{{0, 1, 1}, {2, 4, 10}}));
    EXPECT_TRUE(SummaryRows(nullptr).CheckOpponentRows(rows).empty());
    EXPECT_EQ(SummaryRows::OfRunningGame().CheckOpponentRows(rows).size(), 2u) << "the running game's table";
}

} // namespace
