/*
 * Looks a row list up by name in the downloaded map and logs both lists; a list missing from the
 * map reads as empty.
 */
#include "services/rankings/leaderboard/RankingModel.h"

#include "engine/log/Log.h"

namespace Common::Managers {

void RankingModel::LogContent() const {
    auto log = [](const std::vector<ScoreData>& rows) {
        for (const ScoreData& row : rows) {
            Engine::Log::Info("POSITION: " + std::to_string(row.position) + " SCORE: " + std::to_string(row.score));
            Engine::Log::Info("DATA: " + row.playerDataJson);
        }
    };
    Engine::Log::Info("---Top: ");
    log(top());
    Engine::Log::Info("---Neighbours: ");
    log(neighbours());
}

const std::vector<RankingModel::ScoreData>& RankingModel::List(const std::string& name) const {
    // Static so that the returned reference outlives the call; find, unlike operator[], works on a
    // const map and adds no key.
    static const std::vector<ScoreData> none;
    const auto found = dict.find(name);
    return found == dict.end() ? none : found->second;
}

} // namespace Common::Managers
