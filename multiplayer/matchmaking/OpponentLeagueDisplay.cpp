/*
 * Looks up the opponent's card through the player info manager once at start and asks the rankings
 * manager for the picture of its tier.
 */
#include "multiplayer/matchmaking/OpponentLeagueDisplay.h"

#include "core/managers/Manager.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/ui/Image.h"
#include "services/rankings/RankingsManager.h"

namespace Multi {

void OpponentLeagueDisplay::Start() {
    if (!playerInfo) {
        playerInfo = Common::Managers::Manager::Get<PlayerInfoManager>();
    }
    auto* rankings = Common::Managers::Manager::Get<Rankings::RankingsManager>();
    Engine::Image* image = leagueImage.Get();
    if (!image) {
        return;
    }
    // Any missing link, be it a manager or the card, clears the sprite.
    image->sprite = playerInfo && playerInfo->OpponentInfo && rankings
                        ? rankings->GetLeagueSprite(playerInfo->OpponentInfo->GlobalTier())
                        : nullptr;
}

} // namespace Multi
