#pragma once

#include "core/managers/Manager.h"
#include "services/rankings/leaderboard/ISocialPlatform.h"
#include "services/rankings/leaderboard/RankingManager.h"

#include <memory>

namespace Common::Managers {

// Chooses the social platform: the ranking manager when one is registered, else the dummy platform.
class SocialPlatformManager : public Manager {
public:
    // The platform, chosen (and initialised) at the first use when Init has not run; nullptr once
    // the chosen ranking manager is gone.
    ISocialPlatform* social();

protected:
    void Init() override;

private:
    void Choose();

    bool chosen = false;
    // The registered ranking manager, or the dummy platform this service made.
    Engine::Ref<RankingManager> rankingSocial;
    std::unique_ptr<ISocialPlatform> ownedSocial;
};

} // namespace Common::Managers
