/*
 * Forwards sign-in, score reports and screen requests to DeviceGameServices and keeps no state of
 * its own. Init has to come before SaveScore, because a score reported without sign-in is not
 * kept. The results of both go to the log alone, so the caller of SaveScore does not learn of a
 * failure.
 */
#include "services/rankings/leaderboard/CommonSocialPlatform.h"

#include "engine/log/Log.h"

namespace Common::Managers {

namespace {
const char* TrueOrFalseText(bool value) {
    return value ? "True" : "False";
}
} // namespace

void CommonSocialPlatform::Init() {
    DeviceGameServices::Authenticate([](bool success) {
        Engine::Log::Info(std::string("Finished authenticating Social User with result: ") + TrueOrFalseText(success));
    });
}

void CommonSocialPlatform::SaveScore(const std::string& rankingId, int64_t score) {
    // The score is captured by value, so the message stays right even if the answer comes after
    // SaveScore has returned.
    DeviceGameServices::ReportScore(score, rankingId, [score](bool success) {
        Engine::Log::Info("Score " + std::to_string(score) + " finished saving. Result: " + TrueOrFalseText(success));
    });
}

void CommonSocialPlatform::ShowRankings() {
    DeviceGameServices::ShowLeaderboardUI();
}

void CommonSocialPlatform::ShowRanking(const std::string& rankingId) {
    DeviceGameServices::ShowLeaderboardUI(rankingId);
}

void CommonSocialPlatform::ShowRanking(const std::string& rankingId,
                                       std::function<void(const RankingModel&)> /*onSuccess*/,
                                       std::function<void()> /*onError*/) {
    // Neither callback is run. The call is virtual, so a subclass that overrides the one-argument
    // form changes this one too.
    ShowRanking(rankingId);
}

bool CommonSocialPlatform::isLoggedIn() const {
    return DeviceGameServices::IsAuthenticated();
}

void CommonSocialPlatform::ShowAchievements() {
    DeviceGameServices::ShowAchievementsUI();
}

} // namespace Common::Managers
