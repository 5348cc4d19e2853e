/*
 * Answers JSON-RPC requests about campaigns and counts what was shown and clicked. Answer parses
 * the body, checks the envelope and passes the parameters to Dispatch, which picks the method; a
 * refusal anywhere below is thrown as RpcError and becomes an error reply in Answer. View and
 * ViewBatch each rotate through the campaigns with a cursor of their own, and View also remembers
 * what a player last got, so that Report can credit a click that names no banner. One mutex guards
 * the cursors, that memory and the counts.
 */
#include "tools/crosspromoserver/PromotionService.h"

#include "tools/gameserver/BadRequest.h"
#include "tools/gameserver/BoundedJson.h"
#include "tools/gameserver/Limits.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Tools::Crosspromo {
namespace {

using Json = nlohmann::ordered_json;
namespace Limits = Tools::GameServer::Limits;

// A refused request: its JSON-RPC error code and message.
struct RpcError : std::runtime_error {
    RpcError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    int code;
};

// These are the codes JSON-RPC 2.0 reserves for the four faults.
constexpr int ParseError = -32700;
constexpr int InvalidRequest = -32600;
constexpr int MethodNotFound = -32601;
constexpr int InvalidParams = -32602;

const Json& Member(const Json& object, const char* key) {
    static const Json none;
    auto it = object.find(key);
    return it == object.end() ? none : *it;
}

// A missing member is null and so refused, while an empty text passes. The limit counts bytes, not
// characters.
std::string Text(const Json& params, const char* key, size_t maxBytes) {
    const Json& value = Member(params, key);
    if (!value.is_string()) {
        throw RpcError(InvalidParams, std::string(key) + " must be a text");
    }
    std::string text = value.get<std::string>();
    if (text.size() > maxBytes) {
        throw RpcError(InvalidParams, std::string(key) + " is longer than " + std::to_string(maxBytes) + " bytes");
    }
    return text;
}

bool Flag(const Json& params, const char* key, bool fallback) {
    const Json& value = Member(params, key);
    if (value.is_null()) {
        return fallback;
    }
    if (!value.is_boolean()) {
        throw RpcError(InvalidParams, std::string(key) + " must be true or false");
    }
    return value.get<bool>();
}

int64_t Integer(const Json& params, const char* key) {
    const Json& value = Member(params, key);
    if (!value.is_number_integer()) {
        throw RpcError(InvalidParams, std::string(key) + " must be a whole number");
    }
    return value.get<int64_t>();
}

// What every method sends: the game, its platform and the player.
void CheckCaller(const Json& params) {
    // The values are dropped: the calls are made for the exceptions they throw.
    Text(params, "app", Limits::gameNameBytes);
    Text(params, "platform", Limits::shortTextBytes);
    Text(params, "playerId", Limits::idBytes);
}

std::vector<std::string> Tags(const Json& params) {
    const Json& value = Member(params, "neededTags");
    if (value.is_null()) {
        return {};
    }
    if (!value.is_array() || value.size() > PromotionService::maxTags) {
        throw RpcError(InvalidParams, "neededTags must be an array of at most 16 texts");
    }
    std::vector<std::string> tags;
    for (const Json& tag : value) {
        if (!tag.is_string() || tag.get<std::string>().size() > PromotionService::tagBytes) {
            throw RpcError(InvalidParams, "neededTags must be texts of at most 64 bytes");
        }
        tags.push_back(tag.get<std::string>());
    }
    return tags;
}

// One shared tag is enough: a request for "a" and "b" matches a campaign tagged "b" and "c". An
// empty request matches every campaign.
bool Carries(const Campaign& campaign, const std::vector<std::string>& tags) {
    if (tags.empty()) {
        return true;
    }
    return std::any_of(tags.begin(), tags.end(), [&](const std::string& tag) {
        return std::find(campaign.tags.begin(), campaign.tags.end(), tag) != campaign.tags.end();
    });
}

Json ErrorReply(const Json& id, int code, const std::string& message) {
    return Json{{"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

} // namespace

PromotionService::PromotionService(CampaignFolder folder, std::string publicUrl)
    : folder_(std::move(folder)), publicUrl_(std::move(publicUrl)) {}

Json PromotionService::Answer(std::string_view body) {
    Json request;
    try {
        request = Tools::GameServer::ParseClientJson(body, "the request");
    } catch (const Tools::GameServer::BadRequest& refused) {
        // The id cannot be known when the body does not parse, so the reply carries null.
        return ErrorReply(nullptr, ParseError, refused.what());
    }
    // Taken outside the try block so that the catch below can put it into the error reply.
    const Json id = request.is_object() ? Member(request, "id") : Json();
    try {
        if (!request.is_object() || !Member(request, "method").is_string()) {
            throw RpcError(InvalidRequest, "a request is an object with a \"method\" text");
        }
        if (!id.is_null() && !id.is_string() && !id.is_number_integer()) {
            throw RpcError(InvalidRequest, "\"id\" must be a text or a whole number");
        }
        const Json& params = Member(request, "params");
        if (!params.is_object()) {
            throw RpcError(InvalidParams, "\"params\" must be an object");
        }
        return Json{{"id", id}, {"result", Dispatch(Member(request, "method").get<std::string>(), params)}};
    } catch (const RpcError& refused) {
        return ErrorReply(id, refused.code, refused.what());
    }
}

// The caller is checked first, so an unknown method with a faulty playerId is answered as invalid
// parameters, not as an unknown method.
Json PromotionService::Dispatch(const std::string& method, const Json& params) {
    CheckCaller(params);
    if (method == "view") {
        return View(params);
    }
    if (method == "viewBatch") {
        return ViewBatch(params);
    }
    if (method == "show" || method == "click") {
        return Report(params, method == "click");
    }
    throw RpcError(MethodNotFound, "no method \"" + method.substr(0, 64) + "\"");
}

// The parameters are read before the lock is taken, so a faulty request neither waits for it nor
// moves the cursor.
Json PromotionService::View(const Json& params) {
    const bool allowGif = Flag(params, "allowGif", false);
    const bool withDuration = Flag(params, "withDuration", false);
    const std::string player = Text(params, "playerId", Limits::idBytes);
    std::lock_guard lock(mutex_);
    const size_t count = folder_.campaigns.size();
    // Tries each campaign once, starting at the cursor. With three campaigns, the cursor at 2 and
    // campaign 2 disabled, the second try picks index 0 and the cursor becomes (2 + 1 + 1) % 3 =
    // 1. With no campaigns the loop never runs, so there is no division by zero.
    for (size_t tried = 0; tried < count; ++tried) {
        const Campaign& campaign = folder_.campaigns[(nextView_ + tried) % count];
        if (campaign.enabled && (allowGif || !campaign.animated())) {
            nextView_ = (nextView_ + tried + 1) % count;
            // Bounds the memory by forgetting everyone at once. A player forgotten this way must
            // view again before a click without a bannerId is accepted.
            if (lastViewed_.size() >= rememberedPlayers) {
                lastViewed_.clear();
            }
            lastViewed_[player] = campaign.bannerId;
            return CampaignJson(campaign, withDuration);
        }
    }
    throw RpcError(InvalidParams, "no campaign to show");
}

// Unlike View, this gives an empty array when nothing fits and does not touch lastViewed_, so a
// later click on one of these campaigns has to name its banner.
Json PromotionService::ViewBatch(const Json& params) {
    const int64_t wanted = Integer(params, "n");
    if (wanted < 1 || wanted > maxBatch) {
        throw RpcError(InvalidParams, "n must be from 1 to " + std::to_string(maxBatch));
    }
    const std::vector<std::string> tags = Tags(params);
    const bool allowGif = Flag(params, "allowGif", false);
    const bool withDuration = Flag(params, "withDuration", false);
    // Only the type is checked; the value has no effect on the answer.
    Flag(params, "preloading", false);
    std::lock_guard lock(mutex_);
    std::vector<const Campaign*> eligible;
    for (const Campaign& campaign : folder_.campaigns) {
        if (campaign.enabled && (allowGif || !campaign.animated()) && Carries(campaign, tags)) {
            eligible.push_back(&campaign);
        }
    }
    Json result = Json::array();
    // Capping at the number of eligible campaigns keeps one from appearing twice in a batch.
    const size_t taken = std::min(eligible.size(), static_cast<size_t>(wanted));
    for (size_t i = 0; i < taken; ++i) {
        // The cursor may come from a request with other filters and exceed this list, so the
        // remainder brings it back into range. With five eligible, the cursor at 3 and four
        // wanted, indices 3, 4, 0 and 1 go out and the cursor moves to 2.
        result.push_back(CampaignJson(*eligible[(nextBatch_ + i) % eligible.size()], withDuration));
    }
    // Guards the remainder against a division by zero.
    if (!eligible.empty()) {
        nextBatch_ = (nextBatch_ + taken) % eligible.size();
    }
    return result;
}

Json PromotionService::Report(const Json& params, bool click) {
    const Json& banner = Member(params, "bannerId");
    std::lock_guard lock(mutex_);
    int64_t bannerId = 0;
    // Only a click may leave out the banner. A show without one falls through to Integer, which
    // refuses the null.
    if (banner.is_null() && click) {
        auto it = lastViewed_.find(Text(params, "playerId", Limits::idBytes));
        if (it == lastViewed_.end()) {
            throw RpcError(InvalidParams, "a click without bannerId needs a campaign viewed before");
        }
        bannerId = it->second;
    } else {
        bannerId = Integer(params, "bannerId");
    }
    // Checking the id first keeps invented banners from adding entries to the counts. Disabled
    // campaigns still count, since only the id is compared.
    const bool known = std::any_of(folder_.campaigns.begin(), folder_.campaigns.end(),
                                   [&](const Campaign& campaign) { return campaign.bannerId == bannerId; });
    if (!known) {
        throw RpcError(InvalidParams, "no banner " + std::to_string(bannerId));
    }
    // The conditional selects the map itself, and a banner's first report creates its entry at
    // zero before the increment.
    ++(click ? counts_.clicks : counts_.shows)[bannerId];
    return true;
}

Json PromotionService::CampaignJson(const Campaign& campaign, bool withDuration) const {
    // "enabled" is sent as a text, not a boolean, and can be fixed because both callers pass
    // enabled campaigns only.
    Json json{{"enabled", "true"},
              {"imageUrl", publicUrl_ + "pictures/" + campaign.picture},
              {"hrefUrl", campaign.page},
              {"campaignId", campaign.campaignId},
              {"bannerId", campaign.bannerId}};
    if (withDuration) {
        json["duration"] = campaign.durationSeconds;
    }
    return json;
}

PromotionCounts PromotionService::Counts() const {
    // The copy is made under the lock, so shows and clicks belong to the same moment.
    std::lock_guard lock(mutex_);
    return counts_;
}

// Needs no lock, because no method changes folder_ after construction. The pointer stays valid as
// long as the service lives.
const Picture* PromotionService::FindPicture(const std::string& name) const {
    auto it = folder_.pictures.find(name);
    return it == folder_.pictures.end() ? nullptr : &it->second;
}

} // namespace Tools::Crosspromo
