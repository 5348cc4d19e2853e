/*
 * Turns the offers content file into Offerpack assets. Read deserializes each entry into an
 * OfferData; ReadOffer then checks it, builds the offer and resolves its reward kinds through the
 * caller's find function. An offer joins the list only once ReadOffer has returned it, so a
 * half-built offer never gets in. Without a file, Load gives an empty list.
 */
#include "economy/offerpacks/OfferpackCatalogue.h"

#include "economy/offerpacks/Offerpack.h"
#include "economy/rewards/RewardData.h"
#include "economy/rewards/RewardType.h"
#include "gameplay/content/ContentReading.h"
#include "gameplay/content/ContentResources.h"
#include "utilities/json/JSONHelper.h"

#include <tuple>

namespace Offers {

namespace {

using Common::Utils::Field;
using Common::Utils::Json;
using Common::Utils::JSONHelper;
using Common::Utils::Required;

struct RewardEntry {
    std::string kind;
    float amount = 0;
    static auto FieldDescription() {
        return std::tuple{Field("kind", &RewardEntry::kind, Required),
                          Field("amount", &RewardEntry::amount, Required)};
    }
};

// Only the name, active time and rewards are required. A field left out keeps the initial value
// given here, so an offer does not renew unless its entry says so.
struct OfferData {
    std::string name;
    std::string translationKey;
    double activeTime = 0;
    std::vector<RewardEntry> rewards;
    int32_t adReason = 0;
    std::string icon;
    bool renewable = false;
    bool renewableAfterBought = false;
    double renewableTime = 0;
    static auto FieldDescription() {
        return std::tuple{Field("name", &OfferData::name, Required),
                          Field("translationKey", &OfferData::translationKey),
                          Field("activeTime", &OfferData::activeTime, Required),
                          Field("rewards", &OfferData::rewards, Required),
                          Field("adReason", &OfferData::adReason),
                          Field("icon", &OfferData::icon),
                          Field("renewable", &OfferData::renewable),
                          Field("renewableAfterBought", &OfferData::renewableAfterBought),
                          Field("renewableTime", &OfferData::renewableTime)};
    }
};

std::shared_ptr<Offerpack> ReadOffer(const OfferData& data, const OfferpackCatalogue::FindAsset& find) {
    // Written as a negated comparison so that NaN is refused as well as 0 and negative times.
    if (!(data.activeTime > 0)) {
        Content::Refuse("its activeTime is not above 0");
    }
    // Has to come before the cast to AdReason below, which does not check the number itself.
    if (data.adReason < 0 || data.adReason > 3) {
        Content::Refuse("its adReason is none of 0 to 3");
    }
    if (data.rewards.empty()) {
        Content::Refuse("it holds no reward");
    }
    auto offer = std::make_shared<Offerpack>(data.name);
    // Without a key of its own the offer keeps the class default, "offerpack.".
    if (!data.translationKey.empty()) {
        offer->translationKey = data.translationKey;
    }
    offer->activeTime = data.activeTime;
    offer->adReason = static_cast<Common::Managers::AdReason>(data.adReason);
    offer->renewable = data.renewable;
    offer->renewableAfterBought = data.renewableAfterBought;
    offer->renewableTime = data.renewableTime;
    // An offer that names no icon keeps a null one.
    if (!data.icon.empty()) {
        offer->icon = Content::LoadPicture(data.icon, "The offer " + Content::Quoted(data.name));
    }
    for (const RewardEntry& entry : data.rewards) {
        // An empty find, an unknown name and an asset that is no RewardType all end up as a null
        // kind, and one such reward refuses the whole offer.
        auto kind = find ? std::dynamic_pointer_cast<Rewards::RewardType>(find(entry.kind)) : nullptr;
        if (!kind) {
            Content::Refuse("the reward kind " + Content::Quoted(entry.kind) + " is not one the game knows");
        }
        if (!(entry.amount > 0)) {
            Content::Refuse("a reward's amount is not above 0");
        }
        auto reward = std::make_shared<Rewards::RewardData>();
        reward->Init(kind, entry.amount);
        offer->rewards.push_back(std::move(reward));
    }
    return offer;
}

} // namespace

std::vector<std::shared_ptr<Offerpack>> OfferpackCatalogue::Load(const FindAsset& find) {
    std::optional<Json> file = Content::LoadFile(Path);
    return file ? Read(*file, find) : std::vector<std::shared_ptr<Offerpack>>{};
}

std::vector<std::shared_ptr<Offerpack>> OfferpackCatalogue::Read(const Json& file, const FindAsset& find) {
    std::vector<std::shared_ptr<Offerpack>> offers;
    Content::ForEachEntry("offer", Path, file, [&](const Json& entry, const std::string&) {
        offers.push_back(ReadOffer(JSONHelper::Deserialize<OfferData>(entry), find));
    });
    return offers;
}

} // namespace Offers
