#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Rankings {

struct PlayerRankingInfo;

// One row of a leaderboard: the player's name, points (or trophies, with a cup, in the global
// ranking), 1-based rank with the medal of the first places, league picture and trophies, and a
// mark on the player's own row. Names are shown as the text they are.
class RankingPlayerInfoElement : public Engine::Component {
public:
    Engine::Ref<Engine::Text> playerName;
    Engine::Ref<Engine::Text> points;
    Engine::Ref<Engine::GameObject> pointsTextDescription;
    Engine::Ref<Engine::GameObject> pointsCupIcon;
    Engine::Ref<Engine::Text> trophies;
    Engine::Ref<Engine::GameObject> trophyHolder;
    Engine::Ref<Engine::GameObject> isMeObject;
    Engine::Ref<Engine::Text> rank;
    Engine::Ref<Engine::Image> leagueImage;
    Engine::Ref<Engine::Image> rankImage;

    // From a standing: its id as the name (until the nickname replaces it), its score, rank + 1,
    // the league picture of its global tier, the medal of its rank and its trophies.
    void Init(const PlayerRankingInfo& info, bool global);
    // A picture that is null leaves its image as it was and hides it.
    void Init(const std::string& name, int32_t pointsValue, int32_t rankNumber,
              std::shared_ptr<Engine::Sprite> leagueSprite, bool global, int32_t trophiesValue,
              std::shared_ptr<Engine::Sprite> rankSprite, bool isMe);
};

} // namespace Rankings
