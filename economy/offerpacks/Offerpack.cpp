/*
 * Translates an offer's name and decides whether the offer may come back.
 */
#include "economy/offerpacks/Offerpack.h"

#include "services/translations/TranslationsManager.h"

namespace Offers {

std::string Offerpack::Name() const {
    return Common::Managers::TranslationsManager::Translate(translationKey, "");
}

bool Offerpack::TryRenewable(double minutesActive, double minutesSinceBought) const {
    // Once bought, only the time since then counts: with renewableTime 60 and 45 minutes since
    // buying, the answer is false however long ago the offer was listed.
    if (minutesSinceBought > 0) {
        return renewableAfterBought && renewableTime <= minutesSinceBought;
    }
    return minutesActive > 0 && renewable && renewableTime <= minutesActive;
}

} // namespace Offers
