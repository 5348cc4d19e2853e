#pragma once

namespace Engine {
class GameObject;
}

namespace Rankings {

// The view templates of the rankings' widgets, registered by these paths.
inline constexpr const char* PlayerInfoBarTemplatePath = "Rankings/PlayerInfoBar";
inline constexpr const char* ScoringRequirementTemplatePath = "Rankings/ScoringRequirement";
inline constexpr const char* RewardInfoElementTemplatePath = "Rankings/RewardInfoElement";
inline constexpr const char* RewardRowTemplatePath = "Rankings/RewardRow";

// A leaderboard row (RankingPlayerInfoElement), 740 x 56.
Engine::GameObject* BuildPlayerInfoBarView(Engine::GameObject* parent);
// A requirement tile (ScoringRequirementElement), 200 x 150.
Engine::GameObject* BuildScoringRequirementView(Engine::GameObject* parent);
// A row of the reward tiers popup (RankingRewardInfoElement), 700 x 76, with four reward slots.
Engine::GameObject* BuildRewardInfoElementView(Engine::GameObject* parent);
// A reward row of the ranking-over screen (an ImageWithTextDisplay), 620 x 76: the picture in a
// holder of its own, in which a reward shown by a view of its own (a chest's model) is made.
Engine::GameObject* BuildRankingRewardRowView(Engine::GameObject* parent);
// The reward tiers popup (RankingRewardsPopup) over its parent, inactive, with `holders` row places.
Engine::GameObject* BuildRankingRewardsPopupView(Engine::GameObject* parent, int holders);

} // namespace Rankings
