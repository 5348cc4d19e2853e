/*
 * Makes the platform choice once, in whichever of Init and social() runs first, and keeps it
 * afterwards even if a ranking manager is registered later.
 */
#include "services/rankings/leaderboard/SocialPlatformManager.h"

#include "services/rankings/leaderboard/DummySocialPlatform.h"

namespace Common::Managers {

ISocialPlatform* SocialPlatformManager::social() {
    if (!chosen) {
        Choose();
    }
    return ownedSocial ? ownedSocial.get() : static_cast<ISocialPlatform*>(rankingSocial.Get());
}

void SocialPlatformManager::Init() {
    if (!chosen) {
        Choose();
    }
}

void SocialPlatformManager::Choose() {
    // Set before the platform's Init runs, so a call to social() from inside it does not choose
    // again.
    chosen = true;
    if (auto* rankings = Manager::Get<RankingManager>()) {
        rankingSocial = rankings;
        rankings->Init();
    } else {
        ownedSocial = std::make_unique<DummySocialPlatform>();
        ownedSocial->Init();
    }
}

} // namespace Common::Managers
