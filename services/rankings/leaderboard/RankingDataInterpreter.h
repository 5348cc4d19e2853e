#pragma once

#include "engine/object/Component.h"
#include "services/rankings/leaderboard/RankingModel.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Common::Managers {

class RankingScoreElement;

// A game's plug-in of the leaderboard client, placed below the ranking manager: it describes the
// player in one key and value sent with each saved score, and shows another player's data in a row.
class RankingDataInterpreter : public Engine::Component {
public:
    virtual std::optional<std::pair<std::string, std::string>> PrepareForSerialization() = 0;
    virtual void SetElement(RankingScoreElement& element, const std::map<std::string, std::string>& playerData,
                            const RankingModel::ScoreData& score) = 0;
};

} // namespace Common::Managers
