#pragma once

#include "engine/object/Component.h"
#include "services/rankings/leaderboard/RankingModel.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Image;
class Prefab;
class Sprite;
class Text;
} // namespace Engine

namespace Common::Managers {

// One row of a leaderboard: the position with its picture, the score, and the lines of player data
// that the interpreters add.
class RankingScoreElement : public Engine::Component {
public:
    Engine::Image* background = nullptr;
    // One per top position; the last one for every other position.
    std::vector<std::shared_ptr<Engine::Sprite>> rankingSprites;
    Engine::Image* rankingImage = nullptr;
    Engine::Text* rankingPosition = nullptr;
    Engine::Text* rankingScore = nullptr;
    Engine::Image* playerAvatar = nullptr;
    // The view of one extra data line, built under customPlayerDataParent for each line.
    std::shared_ptr<Engine::Prefab> customPlayerDataElement;
    Engine::GameObject* customPlayerDataParent = nullptr;

    // Fills the row: the score after the translated prefix, the position from 1 ("-" for none),
    // the position's picture, then the interpreters' data.
    void SetElement(const RankingModel::ScoreData& score);
    // A new data line showing the text; nullptr when the row has no line view.
    Engine::GameObject* AddCustomDataElement(const std::string& text);
};

} // namespace Common::Managers
