#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"
#include "services/rankings/RankingRewardInfoElement.h"
#include "services/rankings/TierInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Rewards {
class RewardData;
}
namespace Engine {
class Button;
class GameObject;
class Prefab;
} // namespace Engine

namespace Rankings {

// The reward tiers of a ranking: one row per tier, each under its holder, shown one after another.
class RankingRewardsPopup : public Engine::Component {
public:
    // Scene data: the template of a row (a RankingRewardInfoElement at its root).
    std::shared_ptr<Engine::Prefab> rewardElementTemplate;
    std::vector<Engine::Ref<Engine::Button>> returnButtons;
    // Real-time seconds between two rows.
    float rewardShowingInterval = 0.2f;
    // One per row position; tiers beyond them are not shown.
    std::vector<Engine::Ref<Engine::GameObject>> rewardHolders;
    std::vector<Engine::Ref<Engine::GameObject>> instantiatedRewards;

    // Shows the popup and starts laying out the tiers' rows.
    void Show(std::vector<TierInfo> tiers);
    // Hides the popup and destroys every row it made.
    void Hide();

    // The ranks a tier covers: "1." for one rank, "4-10" for several (0-based bounds shown from 1).
    static std::string RangeText(const TierInfo& tier);
    // A bundle's amounts summed by picture, or by view for kinds shown by a view of their own.
    static void SumRewards(const std::vector<std::shared_ptr<Rewards::RewardData>>& rewards,
                           RankingRewardInfoElement::SpriteCounts& sprites,
                           RankingRewardInfoElement::TemplateCounts& templates);

protected:
    void Start() override;

private:
    Engine::Routine ShowTiers(std::vector<TierInfo> tiers);
};

} // namespace Rankings
