/*
 * Copies one summary row into an image and two texts, skipping whichever of the three is not
 * assigned.
 */
#include "gameplay/match/EarnedCollectionItem.h"

#include "core/managers/Manager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/content/weapons/DescriptionText.h"
#include "gameplay/crystals/gems/GemSpritesManager.h"
#include "gameplay/match/SummaryData.h"


void EarnedCollectionItem::SetUp(const SummaryData& row) {
    if (Engine::Image* image = GemImage.Get()) {
        const auto* sprites = Common::Managers::Manager::Get<UI::GemSpritesManager>();
        // Without the sprites manager the picture is cleared, so a reused row does not keep an
        // earlier gem.
        image->sprite = sprites ? sprites->GetSprite(row.SpriteIndex) : nullptr;
    }
    if (Engine::Text* amount = AmountText.Get()) {
        amount->text = std::to_string(row.Amount);
    }
    if (Engine::Text* score = ScoreText.Get()) {
        score->text = Weapons::DescriptionText::WholeNumber(row.Score);
    }
}
