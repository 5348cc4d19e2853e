/*
 * Turns a match decision into rewards, reported currency figures and follow-up screens. Granting
 * is separate from showing: GrantRewards claims the rewards and returns them, and GiveRewards only
 * passes that list on to the rewards screen. Services are looked up on each call, and a missing
 * one leads to an empty or neutral result.
 */
#include "gameplay/match/AfterMatch.h"

#include "core/managers/Manager.h"
#include "core/model/AbstractModelManager.h"
#include "core/states/StateMachineManager.h"
#include "economy/chests/ChestManager.h"
#include "economy/chests/ClaimRerollableChestState.h"
#include "economy/currencies/CurrencyBalances.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "economy/rewards/CurrencyRewardType.h"
#include "economy/rewards/LootModule.h"
#include "economy/rewards/RewardData.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "ui/rateus/GamesPlayedBasedRateUsReminderModule.h"
#include "ui/rateus/RateUsState.h"

#include <cmath>
#include <string>

namespace AfterMatch {

namespace {

using Common::Managers::Manager;

// Null when either the model manager or the module is absent, so callers must test the result.
template <class T> T* Module() {
    auto* model = Manager::Get<Common::Managers::AbstractModelManager>();
    return model ? model->FindModule<T>() : nullptr;
}

} // namespace

RewardList Rewards(const MatchDecision& decision, int32_t arenaIndex) {
    const auto* loot = Module<Common::Managers::LootModule>();
    return loot ? loot->GetRewardDatasForContext(decision.RewardContext(arenaIndex)) : RewardList();
}

float SoftMultiplier(const WeaponItemDefinition* weapon) {
    const Weapons::WeaponData* data = weapon ? weapon->WeaponData().get() : nullptr;
    return data && data->Stats() ? data->Stats()->GetSoftMultiplier() : 1.0f;
}

Events::CurrencyFigures Currencies(const RewardList& rewards, float softMultiplier) {
    int32_t silverDelta = 0;
    for (const auto& reward : rewards) {
        if (reward && std::dynamic_pointer_cast<Rewards::CurrencyRewardType>(reward->RewardType())) {
            // Assigns instead of adding, so a later currency reward replaces an earlier one. The
            // multiplier is applied here, so the list should hold amounts that GrantRewards has
            // not scaled yet, or it counts twice. In the default rounding mode halves go to the
            // even number: 25 times 1.5 is 37.5 and gives 38, 15 times 1.5 is 22.5 and gives 22.
            silverDelta = static_cast<int32_t>(std::nearbyint(softMultiplier * reward->Amount()));
        }
    }
    const Gameplay::CurrencyBalances balances = Gameplay::CurrencyBalances::Current();
    return {.Silver = balances.soft, .SilverDelta = silverDelta, .Gold = balances.hard, .GoldDelta = 0};
}

void TryShowRateUs(bool won) {
    auto* reminder = Module<Common::Managers::GamesPlayedBasedRateUsReminderModule>();
    auto* machine = Manager::Get<Common::Managers::StateMachineManager>();
    // The reminder is asked last, so it is not consulted when there is no state machine to show
    // the popup.
    if (reminder && machine && reminder->HasToShowRateReminder(won)) {
        machine->PushState<Common::GameUI::RateUsState>();
    }
}

RewardList GrantRewards(const MatchDecision& decision, int32_t arenaIndex, float softMultiplier) {
    RewardList granted = Rewards(decision, arenaIndex);
    for (const auto& reward : granted) {
        if (reward && std::dynamic_pointer_cast<Rewards::CurrencyRewardType>(reward->RewardType())) {
            // Must come before Claim, so that the claimed amount is the scaled one. The list
            // returned to the caller holds the same records and therefore shows the scaled amounts
            // too.
            reward->Init(reward->RewardType(), reward->Amount() * softMultiplier);
        }
        if (reward) {
            reward->Claim();
        }
    }
    return granted;
}

void GiveRewards(const MatchDecision& decision, int32_t arenaIndex, const RewardList& granted, int64_t gameId) {
    auto* machine = Manager::Get<Common::Managers::StateMachineManager>();
    if (!machine) {
        return;
    }
    const auto* chests = Manager::Get<Chests::ChestManager>();
    if (decision.won && chests && chests->CanAddChest()) {
        auto chest = std::make_shared<States::ClaimRerollableChestStateStartParameter>();
        // Arena 2 gives the context "after.win.2".
        chest->context = "after.win." + std::to_string(arenaIndex);
        chest->gameId = gameId;
        machine->PushState<States::ClaimRerollableChestState>(chest);
    }
    auto parameter = std::make_shared<States::ClaimRewardsStateStartParameter>();
    parameter->rewardDatas = granted;
    // Marks the list as already granted by GrantRewards, since this screen is there to show it.
    parameter->claimed = true;
    machine->PushState<States::ClaimRewardsState>(parameter);
}

} // namespace AfterMatch
