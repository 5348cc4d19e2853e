#pragma once

#include <array>
#include <string>

namespace Common::Waterfall {

// The three kinds of ad request.
enum class AdWaterfallType { INTERSTITIAL = 0, REWARDED = 1, BANNER = 2 };

// Every kind, in the order in which operations over all kinds take them.
inline constexpr std::array<AdWaterfallType, 3> allAdWaterfallTypes = {
    AdWaterfallType::INTERSTITIAL, AdWaterfallType::REWARDED, AdWaterfallType::BANNER};

// "INTERSTITIAL", "REWARDED", "BANNER": the name in logs.
std::string ToString(AdWaterfallType type);
// "interstitial", "rewarded", "banner": the name in settings keys and statistics.
std::string ToLowerName(AdWaterfallType type);

} // namespace Common::Waterfall
