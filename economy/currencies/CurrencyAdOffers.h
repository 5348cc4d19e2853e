#pragma once

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
}

namespace Gameplay {

// What the coins-for-an-ad offer says now: an ad to watch for the coins while the ad stock
// "softForAd" has a unit, else how long until it has one again.
struct MoreCurrencyInfo {
    std::string textDescription;
    bool hasAd = false;
    std::string textCancel;
};

// The ways to more currency that cost the player an ad: coins (the soft currency's way outside
// the main menu) and, when the settings switch it on, hard currency. Both open the watch-ads
// popup; only an ad watched to its end pays, and it uses up one unit of its ad stock.
class CurrencyAdOffers {
public:
    // Coins one watched ad gives.
    static constexpr int32_t CoinsPerAd = 50;

    // The offer's texts from the stock "softForAd" (its cooldown and size from the currency
    // settings, 3 units when new).
    static MoreCurrencyInfo CoinsInfo();
    // "hh:mm:ss" of a duration in seconds, as the waiting text shows it.
    static std::string Clock(double seconds);
    // Opens the coins-for-an-ad popup; false without a state machine.
    static bool OfferCoinsForAd();
    // Pays a coins-for-an-ad outcome: only a watched ad adds the coins and uses up a unit.
    static void OnCoinsAdWatched(bool success);

    // Hard currency for an ad: switched on by "free.hc.enabled" and while the stock "hardForAd"
    // has a unit.
    static bool CanGetHardCurrencyForAd();
    // Opens the hard-currency-for-an-ad popup.
    static void OfferHardCurrencyForAd(bool decrementStock);
    static void OnHardCurrencyAdWatched(bool success, bool decrementStock);

    // The label of a popup button (its translated text): key and English fallback.
    static void Relabel(Engine::GameObject& button, const std::string& key, const std::string& fallback);
};

} // namespace Gameplay
