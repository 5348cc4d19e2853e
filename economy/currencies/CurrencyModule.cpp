/*
 * Reads the currency settings by key and turns them into amounts, prices and rewards.
 * FillModelDescription declares the fixed keys with their defaults, while per-item keys are built
 * on demand and take their default from the caller. Soft and hard variants share one look-up that
 * differs only in the currency id within the key. OnModelDownloaded is the one method that changes
 * the player's state, by giving the start grant.
 */
#include "economy/currencies/CurrencyModule.h"

#include "core/connection/PlayerSession.h"
#include "core/managers/Manager.h"
#include "core/model/ModelSettingsHelper.h"
#include "economy/currencies/HardCurrencyManager.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "services/stats/StatsManager.h"

#include <cmath>
#include <limits>

namespace Common::Managers {

using Common::Model::ModelSettingsHelper;

namespace {
const std::string softId = "soft";
const std::string hardId = "hard";

// Drops the fraction; values beyond the 32-bit range saturate and NaN gives 0.
int Truncate(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Converting a float outside the int range is undefined, so both ends are tested first. The
    // largest int has no exact float, hence the comparison with 2147483648; the lowest int has one
    // and may be converted.
    if (value >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (value < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    // The cast rounds toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(value);
}
} // namespace

void CurrencyModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keySoftCurrencyPerAd(), int32_t{50});
    descriptions.AddDescription(keySoftCurrencyPerAdPerLevel(), int32_t{0});
    descriptions.AddDescription(keyHardCurrencyPerAd(), int32_t{25});
    descriptions.AddDescription(keyHardCurrencyForStart(), int32_t{0});
    descriptions.AddDescription(keyGetFreeSoftCooldown(), int32_t{0});
    descriptions.AddDescription(keyGetFreeSoftMaxCount(), int32_t{5});
}

void CurrencyModule::OnModelDownloaded() {
    // Without the hard currency service nothing is marked, so a later arrival of the settings in
    // session 1 can still give the grant.
    auto* hard = Manager::Get<Gameplay::HardCurrencyManager>();
    if (Common::Utils::PlayerSession::GetSessionNo() != 1 || !hard ||
        Engine::PlayerPrefs::HasKey(StartGrantKey)) {
        return;
    }
    const int amount = GetHardCurrencyForStart();
    // A refused amount leaves the mark unset as well. An amount of 0 passes and sets it, so a
    // higher amount arriving later is not given.
    if (amount < 0) {
        Engine::Log::Warning("The start grant of " + std::to_string(amount) + " hard currency (" +
                             keyHardCurrencyForStart() + ") is refused: a grant is never negative");
        return;
    }
    // The mark and the balance reach the store in the same frame's commit, so the grant is given
    // once for the data folder whatever the run does after it.
    Engine::PlayerPrefs::SetInt(StartGrantKey, 1);
    hard->OnCurrencyAmountChange(amount);
    // Reported after the grant, so that the balance sent already includes it.
    if (auto* stats = Manager::Get<StatsManager>()) {
        stats->CurrencyReceived("hard", hard->GetCurrencyAmount(), amount, "initial");
    }
}

int CurrencyModule::SoftCurrencyPerAd(int level) const {
    // With 50 per ad and 10 per level, level 3 gives 50 + 3 x 10 = 80. The declared defaults give
    // 50 at every level.
    return settings()->GetInt(keySoftCurrencyPerAd()) +
           level * settings()->GetInt(keySoftCurrencyPerAdPerLevel());
}

int CurrencyModule::GetHardCurrencyPerAd() const {
    return settings()->GetInt(keyHardCurrencyPerAd());
}

int CurrencyModule::GetHardCurrencyForStart() const {
    return settings()->GetInt(keyHardCurrencyForStart());
}

int CurrencyModule::GetFreeSoftCooldown() const {
    return settings()->GetInt(keyGetFreeSoftCooldown());
}

int CurrencyModule::GetFreeSoftMaxCount() const {
    return settings()->GetInt(keyGetFreeSoftMaxCount());
}

float CurrencyModule::GetSoftPriceFor(const std::string& id, int defaultPrice) const {
    return GetPrice(softId, id, defaultPrice);
}

float CurrencyModule::GetHardPriceFor(const std::string& id, int defaultPrice) const {
    return GetPrice(hardId, id, defaultPrice);
}

float CurrencyModule::GetPrice(const std::string& currencyId, const std::string& productId,
                               int defaultPrice) const {
    // The default travels as a float, which is exact for whole numbers up to 16777216. The
    // fraction of a configured price survives here; GetPriceFor drops it, so 99.9 becomes 99.
    return ModelSettingsHelper::GetFloatFromStringSettings(
        *settings(), keyCurrencyPrice(currencyId, productId), static_cast<float>(defaultPrice));
}

int CurrencyModule::GetPriceFor(const std::string& currencyId, const std::string& productId,
                                int defaultPrice) const {
    return Truncate(GetPrice(currencyId, productId, defaultPrice));
}

int CurrencyModule::GetSoftRewardFor(const std::string& id, int defaultReward) const {
    return GetRewardFor(softId, id, defaultReward);
}

int CurrencyModule::GetHardRewardFor(const std::string& id, int defaultReward) const {
    return GetRewardFor(hardId, id, defaultReward);
}

int CurrencyModule::GetRewardFor(const std::string& currencyId, const std::string& productId,
                                 int defaultReward) const {
    // Rewards have keys of their own, so a configured price has no effect on the reward of the
    // same item.
    return Truncate(ModelSettingsHelper::GetFloatFromStringSettings(
        *settings(), keyCurrencyReward(currencyId, productId), static_cast<float>(defaultReward)));
}

// The fixed keys are spelled only in these functions, which both the declaration of the defaults
// and the reads use, so the two cannot drift apart.
std::string CurrencyModule::keySoftCurrencyPerAd() {
    return "currency.soft.per.ad";
}

std::string CurrencyModule::keySoftCurrencyPerAdPerLevel() {
    return "currency.soft.per.ad.per.level";
}

// The ids go in unchanged: "hard" and "hat" give "currency.hard.price.hat". A different spelling
// or case makes another key, and the look-up then falls back to the default.
std::string CurrencyModule::keyCurrencyPrice(const std::string& currencyId, const std::string& productId) {
    return "currency." + currencyId + ".price." + productId;
}

std::string CurrencyModule::keyCurrencyReward(const std::string& currencyId, const std::string& productId) {
    return "currency." + currencyId + ".reward." + productId;
}

std::string CurrencyModule::keyHardCurrencyPerAd() {
    return "currency.hard.per.ad";
}

std::string CurrencyModule::keyHardCurrencyForStart() {
    return "currency.hard.start.amount";
}

std::string CurrencyModule::keyGetFreeSoftCooldown() {
    return "currency.soft.ad.cooldown";
}

std::string CurrencyModule::keyGetFreeSoftMaxCount() {
    return "currency.soft.max.ads";
}

} // namespace Common::Managers
