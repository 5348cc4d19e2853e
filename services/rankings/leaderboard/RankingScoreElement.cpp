/*
 * Fills one leaderboard row from its score data. The row sets its own score, position and picture
 * first, then passes itself to the ranking manager, whose interpreters can call back into
 * AddCustomDataElement to append lines. Widgets that are not assigned are skipped.
 */
#include "services/rankings/leaderboard/RankingScoreElement.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/rankings/leaderboard/RankingManager.h"
#include "services/translations/TranslationsManager.h"

#include <algorithm>

namespace Common::Managers {

void RankingScoreElement::SetElement(const RankingModel::ScoreData& score) {
    if (rankingScore) {
        const std::string prefix = TranslationsManager::Translate("rankings.score.prefix", "");
        rankingScore->text = (prefix.empty() ? "" : prefix + " ") + std::to_string(score.score);
    }
    if (rankingPosition) {
        // Widened to 64 bits before adding 1, so the largest int32 position cannot overflow.
        // Position 0 shows as "1".
        rankingPosition->text = score.position == -1 ? "-" : std::to_string(static_cast<int64_t>(score.position) + 1);
    }
    if (rankingImage && !rankingSprites.empty()) {
        const size_t last = rankingSprites.size() - 1;
        // With three sprites, position 1 takes index 1, while position 7 and position -1 both take
        // index 2.
        const size_t index =
            score.position < 0 ? last : std::min(static_cast<size_t>(score.position), last);
        rankingImage->sprite = rankingSprites[index];
    }
    if (auto* rankings = Manager::Get<RankingManager>()) {
        rankings->SetElementWithPlayerData(*this, score);
    }
}

Engine::GameObject* RankingScoreElement::AddCustomDataElement(const std::string& text) {
    if (!customPlayerDataElement) {
        return nullptr;
    }
    Engine::GameObject* line = Engine::Instantiate(*customPlayerDataElement, customPlayerDataParent);
    line->transform().SetLocalScale(Engine::Vector3::one());
    if (auto* label = line->GetComponentInChildren<Engine::Text>(true)) {
        label->text = text;
    }
    // Activated last, once the text is in place, whatever active state the prefab was saved with.
    line->SetActive(true);
    return line;
}

} // namespace Common::Managers
