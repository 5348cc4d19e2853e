/*
 * Fills one earned-gem tile from a summary row and checks the picture, amount and score it shows.
 * The picture comes from the sprite manager, which is therefore loaded before the tile is set up.
 */
#include "gameplay/match/EarnedCollectionItem.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/crystals/gems/GemSpritesManager.h"
#include "gameplay/match/SummaryData.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

TEST(EarnedCollectionItemTest, ShowsTheRowsPictureAmountAndWholeScore) {
    Testing::TestRuntime test;
    auto red = std::make_shared<Engine::Sprite>("red", nullptr);
    CoreTesting::LoadManagers([&](Engine::GameObject* container) {
        // The table holds a single picture, so 0 is the only valid sprite index.
        CoreTesting::AddManager<UI::GemSpritesManager>(container)->SpriteMappers = {{red, {}}};
    });
    auto* item = Engine::CreateUIObject("Earned")->AddComponent<EarnedCollectionItem>();
    item->GemImage = Engine::CreateUIObject("Picture", item->gameObject())->AddComponent<Engine::Image>();
    item->AmountText = Engine::CreateUIObject("Amount", item->gameObject())->AddComponent<Engine::Text>();
    item->ScoreText = Engine::CreateUIObject("Score", item->gameObject())->AddComponent<Engine::Text>();

    // The score 37.6 has to appear as 38, not cut off to 37.
    item->SetUp({.SpriteIndex = 0, .Amount = 3, .Score = 37.6f});
    EXPECT_EQ(item->GemImage.Get()->sprite, red);
    EXPECT_EQ(item->AmountText.Get()->text, "3");
    EXPECT_EQ(item->ScoreText.Get()->text, "38");
    // The second call reuses the same tile, so the red picture from the first must be cleared, not
    // left standing.
    item->SetUp({.SpriteIndex = 4, .Amount = 0, .Score = 0});
    EXPECT_EQ(item->GemImage.Get()->sprite, nullptr) << "an index outside the table";
}

} // namespace
