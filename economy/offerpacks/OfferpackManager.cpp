/*
 * Decides which timed offers are on show, tells how long one has left, and grants an offer once
 * its ad has been watched. Configured offers and their stored states are two parallel lists joined
 * by position, so reordering the offers hands each one another's state. Init must load the states
 * before the first query, because a first listing starts an offer's clock and saves. Both queries
 * pass through Elapsed, which may restart an offer, before they read its state.
 */
#include "economy/offerpacks/OfferpackManager.h"

#include "ads/facade/RewardedAdsManager.h"
#include "economy/offerpacks/Offerpack.h"
#include "economy/rewards/RewardData.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "utilities/json/JSONHelper.h"
#include "utilities/time/LocalTicks.h"

#include <tuple>

namespace Offers {

using Common::Utils::Field;
using Common::Utils::JSONHelper;

auto OfferpackManager::OfferpackAdditionalData::FieldDescription() {
    return std::tuple{Field("WasActivated", &OfferpackAdditionalData::WasActivated),
                      Field("StartTime", &OfferpackAdditionalData::StartTime),
                      Field("BoughtTime", &OfferpackAdditionalData::BoughtTime),
                      Field("WasBought", &OfferpackAdditionalData::WasBought)};
}

auto OfferpackManager::OfferpackAdditionalDataWrapper::FieldDescription() {
    return std::tuple{Field("Offerpacks", &OfferpackAdditionalDataWrapper::Offerpacks)};
}

void OfferpackManager::Init() {
    if (Engine::PlayerPrefs::HasKey(PrefsKey)) {
        try {
            wrapper = JSONHelper::Deserialize<OfferpackAdditionalDataWrapper>(
                Engine::PlayerPrefs::GetString(PrefsKey));
        } catch (const std::exception& error) {
            Engine::Log::Warning(std::string("The stored offers (") + PrefsKey + ") cannot be read (" +
                                 error.what() + "); every offer starts unlisted");
            wrapper = {};
        }
    }
    // Offers added since the states were stored start unlisted; states of offers no longer
    // configured are kept as they are.
    while (wrapper.Offerpacks.size() < offerpacks.size()) {
        wrapper.Offerpacks.emplace_back();
    }
}

void OfferpackManager::Save() {
    Engine::PlayerPrefs::SetString(PrefsKey, JSONHelper::ToJSON(wrapper, 0, false));
    Engine::PlayerPrefs::Save();
}

// Compares addresses, not contents: a copy of a configured offer gives -1 just as an unknown one
// does.
int OfferpackManager::IndexOf(const Offerpack& offerpack) const {
    for (size_t i = 0; i < offerpacks.size(); ++i) {
        if (offerpacks[i].get() == &offerpack) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Grows the list to reach the index: with 2 states, index 4 adds three unlisted ones. Growing can
// move the elements, so a reference from an earlier call must not be kept across a call that grows
// the list.
OfferpackManager::OfferpackAdditionalData& OfferpackManager::StateOf(size_t index) {
    while (wrapper.Offerpacks.size() <= index) {
        wrapper.Offerpacks.emplace_back();
    }
    return wrapper.Offerpacks[index];
}

// May rewrite the state as a new, unbought listing that starts at now, so callers read the state
// after this call.
void OfferpackManager::Elapsed(size_t index, int64_t now, double& sinceStart, double& sinceBought) {
    OfferpackAdditionalData& state = StateOf(index);
    auto minutes = [](int64_t ticks) {
        return static_cast<double>(ticks) / static_cast<double>(TicksPerMinute);
    };
    // A StartTime 1'200'000'000 ticks before now gives 2.0 minutes; -1 stands for an offer not
    // listed or not obtained.
    sinceStart = state.WasActivated ? minutes(now - state.StartTime) : -1;
    sinceBought = state.WasBought ? minutes(now - state.BoughtTime) : -1;
    if (offerpacks[index]->TryRenewable(sinceStart, sinceBought)) {
        state.WasBought = false;
        state.WasActivated = true;
        state.StartTime = now;
        state.BoughtTime = -1;
    }
}

std::vector<std::shared_ptr<Offerpack>> OfferpackManager::GetActiveOfferpacks() {
    const int64_t now = Common::Utils::LocalTicksNow();
    std::vector<std::shared_ptr<Offerpack>> listed;
    bool activated = false;
    for (size_t i = 0; i < offerpacks.size(); ++i) {
        double sinceStart = 0;
        double sinceBought = 0;
        Elapsed(i, now, sinceStart, sinceBought);
        OfferpackAdditionalData& state = StateOf(i);
        if (state.WasBought) {
            continue;
        }
        // A first listing starts the clock here, so asking for the list is what makes the active
        // time run.
        if (!state.WasActivated) {
            state.WasActivated = true;
            state.StartTime = now;
            activated = true;
            listed.push_back(offerpacks[i]);
        } else if (sinceStart < offerpacks[i]->ActiveTime()) {
            listed.push_back(offerpacks[i]);
        }
    }
    if (activated) {
        Save();
    }
    return listed;
}

std::chrono::duration<double> OfferpackManager::GetRemainingTime(const Offerpack& offerpack) {
    const int index = IndexOf(offerpack);
    if (index < 0) {
        return std::chrono::duration<double>(0);
    }
    const int64_t now = Common::Utils::LocalTicksNow();
    double sinceStart = 0;
    double sinceBought = 0;
    // Called for the renewal rule, which can move StartTime; the two minute counts are not used
    // here.
    Elapsed(static_cast<size_t>(index), now, sinceStart, sinceBought);
    const OfferpackAdditionalData& state = StateOf(static_cast<size_t>(index));
    // For 30 active minutes the end is 18'000'000'000 ticks after StartTime; 10 minutes in,
    // 12'000'000'000 ticks are left, and dividing by 1e7 ticks a second gives 1200 seconds.
    const double endTicks = static_cast<double>(state.StartTime) + offerpack.ActiveTime() * TicksPerMinute;
    return std::chrono::duration<double>((endTicks - static_cast<double>(now)) / 1e7);
}

void OfferpackManager::TryBuy(const std::shared_ptr<Offerpack>& offerpack, std::function<void()> onSuccess,
                              std::function<void()> onFail) {
    auto* ads = Manager::Get<Common::Managers::RewardedAdsManager>();
    if (!offerpack || !ads) {
        if (onFail) {
            onFail();
        }
        return;
    }
    // The answer may come after this manager is gone, so the callback holds a Ref and checks it
    // instead of using this.
    auto self = Engine::Ref<OfferpackManager>(this);
    ads->ShowRewardedAd(
        offerpack->AdReason(),
        [self, offerpack, onSuccess, onFail](bool watched) {
            if (!watched) {
                if (onFail) {
                    onFail();
                }
                return;
            }
            // Runs before Obtained, so onSuccess still sees the rewards unclaimed and the offer
            // unmarked.
            if (onSuccess) {
                onSuccess();
            }
            if (OfferpackManager* manager = self.Get()) {
                manager->Obtained(offerpack);
            }
        },
        [onFail] {
            if (onFail) {
                onFail();
            }
        },
        "Rewarded");
}

void OfferpackManager::Obtained(const std::shared_ptr<Offerpack>& offerpack) {
    const int index = IndexOf(*offerpack);
    // The rewards and the offer's new state reach the disk together.
    Engine::PreferenceSaveGroup save;
    for (const auto& reward : offerpack->Rewards()) {
        if (reward) {
            reward->Claim();
        }
    }
    // An offer outside the configured list still pays its rewards; there is just no state to mark.
    if (index >= 0) {
        OfferpackAdditionalData& state = StateOf(static_cast<size_t>(index));
        state.WasBought = true;
        state.BoughtTime = Common::Utils::LocalTicksNow();
    }
    Save();
}

} // namespace Offers
