/*
 * Lays out a ranking's reward tiers as rows that appear one by one. Show activates the popup and
 * starts a routine that pairs tier i with holder i, sums the tier's reward bundle and hands the
 * result to the row's own element, which reveals the rewards on its own timing. The rows made are
 * remembered in instantiatedRewards, which Hide uses to destroy them.
 */
#include "services/rankings/RankingRewardsPopup.h"

#include "core/managers/Manager.h"
#include "core/states/UIConnector.h"
#include "economy/rewards/RewardData.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Button.h"
#include "services/rankings/RankingsManager.h"
#include "utilities/extensions/NumberFormat.h"

#include <algorithm>

namespace Rankings {

namespace {

// A linear search over a vector keeps the entries in first-seen order, which a map would lose.
// Amounts of 5 and 3 under one key become a single entry of 8.
template <class Key> void Add(std::vector<std::pair<Key, int>>& counts, const Key& key, int amount) {
    auto found =
        std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == key; });
    if (found == counts.end()) {
        counts.emplace_back(key, amount);
    } else {
        found->second += amount;
    }
}

} // namespace

// Bounds 3 and 9 give "4-10"; 0 and 0 give "1.".
std::string RankingRewardsPopup::RangeText(const TierInfo& tier) {
    using Common::Utils::InvariantText;
    if (tier.to != tier.from) {
        return InvariantText(tier.from + 1) + "-" + InvariantText(tier.to + 1);
    }
    return InvariantText(tier.from + 1) + ".";
}

void RankingRewardsPopup::SumRewards(const std::vector<std::shared_ptr<Rewards::RewardData>>& rewards,
                                     RankingRewardInfoElement::SpriteCounts& sprites,
                                     RankingRewardInfoElement::TemplateCounts& templates) {
    for (const auto& reward : rewards) {
        if (!reward) {
            continue;
        }
        const int amount = static_cast<int>(reward->Amount());
        std::shared_ptr<Engine::Sprite> sprite = reward->GetSprite();
        std::shared_ptr<Engine::Prefab> view = reward->GetCustomTemplate();
        // A view counts only when the reward has no picture. Rewards with neither are summed
        // together under the null picture.
        if (!sprite && view) {
            Add(templates, view, amount);
        } else {
            Add(sprites, sprite, amount);
        }
    }
}

void RankingRewardsPopup::Start() {
    for (const auto& button : returnButtons) {
        if (Engine::Button* found = button.Get()) {
            Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*found, [this] { Hide(); });
        }
    }
}

void RankingRewardsPopup::Show(std::vector<TierInfo> tiers) {
    gameObject()->SetActive(true);
    StartRoutine(ShowTiers(std::move(tiers)));
}

// The routine is stopped first: were it still running, it could add a row after the list is
// cleared, and that row would outlive the popup.
void RankingRewardsPopup::Hide() {
    StopAllRoutines();
    gameObject()->SetActive(false);
    for (const auto& row : instantiatedRewards) {
        if (Engine::GameObject* found = row.Get()) {
            Engine::Destroy(found);
        }
    }
    instantiatedRewards.clear();
}

// The tiers are taken by value because the routine reads them again after each wait, when the
// caller's list may be gone. All holders are hidden at the start, so those without a tier stay
// hidden.
Engine::Routine RankingRewardsPopup::ShowTiers(std::vector<TierInfo> tiers) {
    for (const auto& holder : rewardHolders) {
        if (Engine::GameObject* found = holder.Get()) {
            found->SetActive(false);
        }
    }
    const auto* rankings = Common::Managers::Manager::Get<RankingsManager>();
    for (size_t i = 0; i < tiers.size() && i < rewardHolders.size() && rewardElementTemplate; ++i) {
        Engine::GameObject* holder = rewardHolders[i].Get();
        // A holder that resolves to nothing skips its tier, without a pause; later tiers keep
        // their own positions.
        if (!holder) {
            continue;
        }
        const TierInfo& tier = tiers[i];
        Engine::GameObject* row = Engine::Instantiate(*rewardElementTemplate, holder);
        holder->SetActive(true);
        instantiatedRewards.emplace_back(row);

        RankingRewardInfoElement::SpriteCounts sprites;
        RankingRewardInfoElement::TemplateCounts templates;
        // tierReward is an index into the available rewards. The negative test must come before
        // the cast, which would turn -1 into a huge unsigned number. An index out of range gives a
        // row without rewards.
        if (rankings && tier.tierReward >= 0 &&
            static_cast<size_t>(tier.tierReward) < rankings->AvailableRewards().size()) {
            SumRewards(rankings->AvailableRewards()[static_cast<size_t>(tier.tierReward)].rewards, sprites,
                       templates);
        }
        std::shared_ptr<Engine::Sprite> league;
        std::shared_ptr<Engine::Sprite> medal;
        std::string range;
        // The value 1 picks the league form, any other the medal and range. If the league picture
        // is null here, medal and range are empty too, so the row shows no heading.
        if (tier.usePercentage == 1) {
            league = rankings ? rankings->GetLeagueSprite(tier.tierNumber) : nullptr;
        } else {
            // The medal is that of the tier's first rank: a tier from 0 to 2 asks for the picture
            // of rank 0.
            medal = rankings ? rankings->GetRankSprite(static_cast<int32_t>(tier.from)) : nullptr;
            range = RangeText(tier);
        }
        if (auto* element = row->GetComponent<RankingRewardInfoElement>()) {
            element->Init(std::move(sprites), std::move(templates), std::move(medal), std::move(league),
                          range);
        }
        co_await Engine::WaitForSecondsRealtime(rewardShowingInterval);
    }
}

} // namespace Rankings
