/*
 * Runs onError, if one was given, before ShowRanking returns and leaves onSuccess unused; login is
 * judged by the clock alone, so calling Init makes no difference to it.
 */
#include "services/rankings/leaderboard/DummySocialPlatform.h"

#include "engine/time/Time.h"

namespace Common::Managers {

void DummySocialPlatform::ShowRanking(const std::string& /*rankingId*/,
                                      std::function<void(const RankingModel&)> /*onSuccess*/,
                                      std::function<void()> onError) {
    if (onError) {
        onError();
    }
}

bool DummySocialPlatform::isLoggedIn() const {
    return Engine::Time::realtimeSinceStartup() > 2.0f;
}

} // namespace Common::Managers
