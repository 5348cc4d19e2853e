#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Common::GameUI {
class ImageWithTextDisplay;
}
namespace Engine {
class GameObject;
class Image;
class Prefab;
class Sprite;
class Text;
} // namespace Engine

namespace Rankings {

// One row of the reward tiers popup: the ranks it covers (or its league picture) and its rewards,
// which appear one by one in its slots.
class RankingRewardInfoElement : public Engine::Component {
public:
    // Summed amounts by picture, or by view template for rewards shown by a view, in first-seen order.
    using SpriteCounts = std::vector<std::pair<std::shared_ptr<Engine::Sprite>, int>>;
    using TemplateCounts = std::vector<std::pair<std::shared_ptr<Engine::Prefab>, int>>;

    std::vector<Engine::Ref<Common::GameUI::ImageWithTextDisplay>> rewards;
    Engine::Ref<Engine::Image> rankImage;
    Engine::Ref<Engine::GameObject> leagueImage;
    // Real-time seconds between two rewards appearing; twice this passes before the first.
    float rewardShowingInterval = 0.2f;
    Engine::Ref<Engine::Text> ranksRange;

    // With a league picture the row shows it and no range; otherwise the rank's medal (hidden when
    // none) and the range. Then the rewards start appearing.
    void Init(SpriteCounts sprites, TemplateCounts templates, std::shared_ptr<Engine::Sprite> rankSprite,
              std::shared_ptr<Engine::Sprite> leagueSprite, const std::string& range);

    // A slot's number: the count, or nothing for a single one.
    static std::string CountText(int count);

private:
    Engine::Routine ShowRewards(SpriteCounts sprites, TemplateCounts templates);
};

} // namespace Rankings
