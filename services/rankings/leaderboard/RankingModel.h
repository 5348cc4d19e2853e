#pragma once

#include "utilities/json/FieldDescription.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace Common::Managers {

// A downloaded leaderboard: its lists of rows by name, "top" and "neighbours".
class RankingModel {
public:
    // One row.
    struct ScoreData {
        // 0-based; -1 for no position.
        int32_t position = -1;
        int32_t score = 0;
        bool isItMe = false;
        // A JSON object of text to text that the data interpreters made.
        std::string playerDataJson;

        static auto FieldDescription() {
            using Common::Utils::Field;
            return std::tuple{Field("position", &ScoreData::position), Field("score", &ScoreData::score),
                              Field("isItMe", &ScoreData::isItMe),
                              Field("playerDataJson", &ScoreData::playerDataJson)};
        }
    };

    std::map<std::string, std::vector<ScoreData>> dict;

    const std::vector<ScoreData>& top() const { return List("top"); }
    const std::vector<ScoreData>& neighbours() const { return List("neighbours"); }
    // Logs both lists, a position, score and data line for each row.
    void LogContent() const;

private:
    const std::vector<ScoreData>& List(const std::string& name) const;
};

} // namespace Common::Managers
