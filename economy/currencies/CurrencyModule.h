#pragma once

#include "core/model/ModelModule.h"

#include <string>

namespace Common::Managers {

// Settings of both currencies: currency per watched ad, the coins-for-ads stock, the hard currency
// of the first start, and per-item prices and rewards in either currency ("soft" or "hard").
// Read on every use, so downloaded values apply at once.
class CurrencyModule : public Common::Model::ModelModule {
public:
    // Set in the preference store once the first start's hard currency has been given.
    static constexpr const char* StartGrantKey = "hc.start.granted";

    // On the first start (session 1), the first time the settings arrive: gives
    // "currency.hard.start.amount" hard currency, once for the data folder (a negative amount is
    // refused with a warning).
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override;

    // "currency.soft.per.ad" + level x "currency.soft.per.ad.per.level".
    int SoftCurrencyPerAd(int level) const;
    int GetHardCurrencyPerAd() const;
    int GetHardCurrencyForStart() const;
    // Seconds in which the coins-for-ads stock regains one unit.
    int GetFreeSoftCooldown() const;
    int GetFreeSoftMaxCount() const;

    // The item's price: a float setting, else a text parsed as a float, else defaultPrice (also
    // for an unparsable text, which logs the parse error).
    float GetSoftPriceFor(const std::string& id, int defaultPrice) const;
    float GetHardPriceFor(const std::string& id, int defaultPrice) const;
    // The same look-up for any currency, the fraction dropped.
    int GetPriceFor(const std::string& currencyId, const std::string& productId, int defaultPrice) const;
    // The amount of a currency given for an item, looked up like the prices, the fraction dropped.
    int GetSoftRewardFor(const std::string& id, int defaultReward) const;
    int GetHardRewardFor(const std::string& id, int defaultReward) const;
    int GetRewardFor(const std::string& currencyId, const std::string& productId, int defaultReward) const;

    static std::string keySoftCurrencyPerAd();
    static std::string keySoftCurrencyPerAdPerLevel();
    static std::string keyCurrencyPrice(const std::string& currencyId, const std::string& productId);
    static std::string keyCurrencyReward(const std::string& currencyId, const std::string& productId);
    static std::string keyHardCurrencyPerAd();
    static std::string keyHardCurrencyForStart();
    static std::string keyGetFreeSoftCooldown();
    static std::string keyGetFreeSoftMaxCount();

private:
    float GetPrice(const std::string& currencyId, const std::string& productId, int defaultPrice) const;
};

} // namespace Common::Managers
