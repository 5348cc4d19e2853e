/*
 * Fills one leaderboard row in two stages. The first Init turns a standing into plain values and
 * asks the rankings manager for its pictures; the second writes those values to the row's widgets.
 * The helpers pass over a reference that resolves to nothing, so a layout may leave widgets out.
 */
#include "services/rankings/RankingPlayerInfoElement.h"

#include "core/managers/Manager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/rankings/PlayerRankingInfo.h"
#include "services/rankings/RankingsManager.h"

namespace Rankings {

namespace {

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* found = label.Get()) {
        found->text = text;
    }
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* found = object.Get()) {
        found->SetActive(active);
    }
}

// The test is stored before the move because a moved-from shared_ptr is empty: testing the sprite
// afterwards would hide every picture.
void SetPicture(const Engine::Ref<Engine::Image>& image, std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::Image* found = image.Get()) {
        const bool shown = sprite != nullptr;
        if (shown) {
            found->sprite = std::move(sprite);
        }
        found->SetEnabled(shown);
    }
}

} // namespace

// The picture lookup keeps the 0-based rank while the label gets one more, so rank 0 shows "1"
// with the picture for 0. Without a rankings manager both pictures are null and their images are
// hidden.
void RankingPlayerInfoElement::Init(const PlayerRankingInfo& info, bool global) {
    const auto* rankings = Common::Managers::Manager::Get<RankingsManager>();
    Init(info.playerId, info.score, info.rank + 1,
         rankings ? rankings->GetLeagueSprite(info.globalTierNumber) : nullptr, global, info.globalScore,
         rankings ? rankings->GetRankSprite(info.rank) : nullptr, info.isItMe);
}

void RankingPlayerInfoElement::Init(const std::string& name, int32_t pointsValue, int32_t rankNumber,
                                    std::shared_ptr<Engine::Sprite> leagueSprite, bool global,
                                    int32_t trophiesValue, std::shared_ptr<Engine::Sprite> rankSprite,
                                    bool isMe) {
    SetText(playerName, name);
    SetText(points, std::to_string(pointsValue));
    SetText(rank, std::to_string(rankNumber));
    SetText(trophies, std::to_string(trophiesValue));
    SetPicture(leagueImage, std::move(leagueSprite));
    SetPicture(rankImage, std::move(rankSprite));
    // The cup and the points description exclude each other, and both are set on each call, so a
    // row can be filled again for the other kind of ranking.
    SetActive(pointsCupIcon, global);
    SetActive(pointsTextDescription, !global);
    SetActive(trophyHolder, !global);
    SetActive(isMeObject, isMe);
}

} // namespace Rankings
