#pragma once

#include "core/managers/Manager.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Offers {

class Offerpack;

// The timed offers and their saved state ("offerpacks", written with an explicit save): each
// offer is listed from the first time the list is asked for, for its active time, leaves the list
// once obtained or expired, and comes back as its renewal rule says. An offer is obtained by
// watching a rewarded ad; its rewards and its new state reach the disk together. The state is
// matched to the offers by position: offers added to the end later start unlisted.
class OfferpackManager : public Common::Managers::Manager {
public:
    static constexpr const char* PrefsKey = "offerpacks";
    // Local clock ticks (100 ns) in a minute.
    static constexpr int64_t TicksPerMinute = 600'000'000;

    struct OfferpackAdditionalData {
        bool WasActivated = false;
        int64_t StartTime = -1;
        int64_t BoughtTime = -1;
        bool WasBought = false;

        static auto FieldDescription();
    };
    struct OfferpackAdditionalDataWrapper {
        std::vector<OfferpackAdditionalData> Offerpacks;

        static auto FieldDescription();
    };

    // Scene data, in display order.
    std::vector<std::shared_ptr<Offerpack>> offerpacks;

    // The offers to show now (activating, renewing and saving as the rules say).
    std::vector<std::shared_ptr<Offerpack>> GetActiveOfferpacks();
    // Until the offer expires (negative once expired).
    std::chrono::duration<double> GetRemainingTime(const Offerpack& offerpack);
    // Shows a rewarded ad for the offer: watched to the end, onSuccess runs, then the rewards are
    // granted and the offer marked obtained; otherwise onFail runs.
    void TryBuy(const std::shared_ptr<Offerpack>& offerpack, std::function<void()> onSuccess,
                std::function<void()> onFail);
    // Writes the states and saves the store.
    void Save();

    const std::vector<OfferpackAdditionalData>& States() const { return wrapper.Offerpacks; }

protected:
    void Init() override;

private:
    int IndexOf(const Offerpack& offerpack) const;
    OfferpackAdditionalData& StateOf(size_t index);
    // Minutes since the listing and since obtaining (-1 when not), then the renewal rule.
    void Elapsed(size_t index, int64_t now, double& sinceStart, double& sinceBought);
    void Obtained(const std::shared_ptr<Offerpack>& offerpack);

    OfferpackAdditionalDataWrapper wrapper;
};

} // namespace Offers
