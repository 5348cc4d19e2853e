/*
 * Turns a request kind into its upper-case or lower-case text through one switch per spelling.
 */
#include "ads/waterfall/AdWaterfallType.h"

namespace Common::Waterfall {

std::string ToString(AdWaterfallType type) {
    switch (type) {
    case AdWaterfallType::INTERSTITIAL:
        return "INTERSTITIAL";
    case AdWaterfallType::REWARDED:
        return "REWARDED";
    case AdWaterfallType::BANNER:
        return "BANNER";
    }
    // Reached only by a value outside the enumeration, for example one cast from 7, which gives
    // "7". The same holds for the lower-case form.
    return std::to_string(static_cast<int>(type));
}

std::string ToLowerName(AdWaterfallType type) {
    switch (type) {
    case AdWaterfallType::INTERSTITIAL:
        return "interstitial";
    case AdWaterfallType::REWARDED:
        return "rewarded";
    case AdWaterfallType::BANNER:
        return "banner";
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace Common::Waterfall
