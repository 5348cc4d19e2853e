/*
 * Reads the local player's tier once at start, asks the rankings for its sprite and puts that on
 * the image, or leaves the image untouched when the image or either manager is missing.
 */
#include "gameplay/match/hud/PlayerLeagueDisplay.h"

#include "core/managers/Manager.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/ui/Image.h"
#include "services/rankings/RankingsManager.h"

namespace Gameplay {

void PlayerLeagueDisplay::Start() {
    if (!_PlayerInfoManager) {
        _PlayerInfoManager = Common::Managers::Manager::Get<PlayerInfoManager>();
    }
    auto* rankings = Common::Managers::Manager::Get<Rankings::RankingsManager>();
    Engine::Image* image = leagueImage.Get();
    if (image && _PlayerInfoManager && rankings) {
        image->sprite = rankings->GetLeagueSprite(_PlayerInfoManager->LocalPlayerInfo.GlobalTier());
        // Without a picture the image would draw a plain box.
        image->SetEnabled(image->sprite != nullptr);
    }
}

} // namespace Gameplay
