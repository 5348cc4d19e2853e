#pragma once

#include "tools/crosspromoserver/CampaignFolder.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tools::Crosspromo {

// How often each banner was reported shown and clicked since the server started.
struct PromotionCounts {
    std::map<int64_t, int64_t> shows;
    std::map<int64_t, int64_t> clicks;
};

// The JSON-RPC methods of the cross-promotion server, on the campaigns of its folder:
// - "view": one campaign, the next enabled one in turn;
// - "viewBatch": up to "n" campaigns carrying one of "neededTags" (any campaign when none are
//   asked for), taken in turn;
// - "show" and "click": count a display or a tap of the banner "bannerId"; a "click" without a
//   banner counts for the campaign last handed to that player by "view".
// Campaigns hand out the address of their picture below the server's public address
// ("pictures/<name>"). A request that is not JSON-RPC, names no known method or carries
// parameters of the wrong kind or beyond their bounds gets an "error" object and changes nothing.
// Safe to call from several threads.
class PromotionService {
public:
    static constexpr int64_t maxBatch = 20;
    static constexpr size_t maxTags = 16;
    static constexpr size_t tagBytes = 64;
    // Players whose last viewed campaign is remembered for their clicks; the memory starts over
    // when it is full.
    static constexpr size_t rememberedPlayers = 10000;

    PromotionService(CampaignFolder folder, std::string publicUrl);

    // The reply to one request body.
    nlohmann::ordered_json Answer(std::string_view body);
    PromotionCounts Counts() const;
    // A picture of the folder by file name; nullptr for a name it does not hold.
    const Picture* FindPicture(const std::string& name) const;

private:
    using Json = nlohmann::ordered_json;
    Json Dispatch(const std::string& method, const Json& params);
    Json View(const Json& params);
    Json ViewBatch(const Json& params);
    Json Report(const Json& params, bool click);
    Json CampaignJson(const Campaign& campaign, bool withDuration) const;

    const CampaignFolder folder_;
    const std::string publicUrl_;
    mutable std::mutex mutex_;
    size_t nextView_ = 0;
    size_t nextBatch_ = 0;
    PromotionCounts counts_;
    std::unordered_map<std::string, int64_t> lastViewed_;
};

} // namespace Tools::Crosspromo
