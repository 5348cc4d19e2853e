/*
 * Turns a folder on disk into a checked set of campaigns and picture bytes held in memory. Load
 * parses campaigns.json, reads the pictures, then builds the campaigns one by one, because each
 * must name a picture already read. The small readers pull one typed value out of a JSON object
 * and report a bad one through Fault, which throws. The first fault ends the load, and since the
 * result is a local object until the end, a caller gets either a complete folder or an exception.
 */
#include "tools/crosspromoserver/CampaignFolder.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Tools::Crosspromo {
namespace {

using Json = nlohmann::ordered_json;

// Never returns, so code after a failed check can rely on the value. `where` grows on the way
// down, giving a message such as "campaigns.json: campaigns[3].bannerId is missing".
[[noreturn]] void Fault(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + " " + what);
}

// A missing key and an explicit null look the same to callers: both give a null value. The result
// is a reference, either into `object` or to the static null, so it must not outlive `object`.
const Json& Member(const Json& object, const char* key) {
    static const Json none;
    auto it = object.find(key);
    return it == object.end() ? none : *it;
}

std::string Text(const Json& object, const char* key, const std::string& where) {
    const Json& value = Member(object, key);
    if (!value.is_string() || value.get<std::string>().empty()) {
        Fault(where + "." + key, "must be a text that is not empty");
    }
    return value.get<std::string>();
}

// Only a missing or null member gives `fallback`, which is not checked against the range. A number
// above INT64_MAX turns negative in get<int64_t>() and so falls below the least value of 1 that
// both callers pass.
int64_t Integer(const Json& object, const char* key, const std::string& where, int64_t fallback, int64_t least,
                int64_t most) {
    const Json& value = Member(object, key);
    if (value.is_null()) {
        return fallback;
    }
    if (!value.is_number_integer() || value.get<int64_t>() < least || value.get<int64_t>() > most) {
        Fault(where + "." + key, "must be a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    }
    return value.get<int64_t>();
}

bool IsWebAddress(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

// The match is case-sensitive, so "a.PNG" has no type here and ReadPictures skips it.
std::string ContentTypeOf(const std::string& name) {
    if (name.ends_with(".png")) {
        return "image/png";
    }
    if (name.ends_with(".gif")) {
        return "image/gif";
    }
    if (name.ends_with(".jpg") || name.ends_with(".jpeg")) {
        return "image/jpeg";
    }
    return "";
}

// Files with an unfit name or an unknown ending are passed over without a fault; a campaign that
// names one fails later in ReadCampaign.
std::map<std::string, Picture> ReadPictures(const std::filesystem::path& folder) {
    std::map<std::string, Picture> pictures;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        Fault(folder.string(), "is not a folder");
    }
    size_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !CampaignFolder::IsPictureName(name)) {
            continue;
        }
        const std::string contentType = ContentTypeOf(name);
        if (contentType.empty()) {
            continue;
        }
        // Both size limits are checked before the file is opened, so an oversized picture is never
        // loaded into memory. A file of exactly the limit still passes.
        if (entry.file_size() > CampaignFolder::maxPictureBytes) {
            Fault(entry.path().string(), "is larger than 4 MiB");
        }
        total += entry.file_size();
        if (total > CampaignFolder::maxFolderBytes) {
            Fault(folder.string(), "holds more than 64 MiB of pictures");
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            Fault(entry.path().string(), "cannot be read");
        }
        pictures[name] = Picture{std::move(bytes), contentType};
    }
    return pictures;
}

Campaign ReadCampaign(const Json& json, const std::string& where,
                      const std::map<std::string, Picture>& pictures) {
    if (!json.is_object()) {
        Fault(where, "must be an object");
    }
    Campaign campaign;
    campaign.campaignId = Text(json, "campaignId", where);
    // The fallback of -1 lies outside the accepted range, so a negative result can only mean that
    // the member is absent; a written -1 has already been refused by Integer.
    campaign.bannerId = Integer(json, "bannerId", where, -1, 1, INT64_MAX);
    if (campaign.bannerId < 0) {
        Fault(where + ".bannerId", "is missing");
    }
    campaign.picture = Text(json, "picture", where);
    if (!pictures.count(campaign.picture)) {
        Fault(where + ".picture", "\"" + campaign.picture + "\" is not a picture of the pictures folder");
    }
    campaign.page = Text(json, "page", where);
    if (!IsWebAddress(campaign.page)) {
        Fault(where + ".page", "must be an http or https address");
    }
    // The upper bound of 86400 fits in 32 bits, so the cast loses nothing.
    campaign.durationSeconds = static_cast<int32_t>(Integer(json, "duration", where, 30, 1, 86400));
    const Json& enabled = Member(json, "enabled");
    if (!enabled.is_null() && !enabled.is_boolean()) {
        Fault(where + ".enabled", "must be true or false");
    }
    campaign.enabled = enabled.is_null() || enabled.get<bool>();
    const Json& tags = Member(json, "tags");
    if (!tags.is_null()) {
        if (!tags.is_array()) {
            Fault(where + ".tags", "must be an array of texts");
        }
        for (const Json& tag : tags) {
            if (!tag.is_string()) {
                Fault(where + ".tags", "must be an array of texts");
            }
            campaign.tags.push_back(tag.get<std::string>());
        }
    }
    return campaign;
}

} // namespace

// "/" is not among the allowed characters and a leading "." is refused, so neither a path nor ".."
// can pass as a name. "a-1.png" passes, "my pic.png" does not because of its space.
bool CampaignFolder::IsPictureName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name[0] == '.') {
        return false;
    }
    return name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-") ==
           std::string::npos;
}

CampaignFolder CampaignFolder::Load(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "campaigns.json";
    std::ifstream in(file);
    if (!in) {
        Fault(file.string(), "cannot be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, broken JSON comes back as a discarded value, which the next
    // check reports in the same way as a valid text that is not an object.
    Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Fault(file.string(), "is not a JSON object");
    }
    CampaignFolder loaded;
    // Must come before the campaigns are read, as ReadCampaign looks up each picture name in this
    // map.
    loaded.pictures = ReadPictures(folder / "pictures");
    const Json& campaigns = Member(json, "campaigns");
    if (!campaigns.is_array()) {
        Fault(file.string() + ": campaigns", "must be an array");
    }
    if (campaigns.size() > maxCampaigns) {
        Fault(file.string() + ": campaigns", "holds more than 1000 campaigns");
    }
    // insert reports false for an id already present. Clicks and shows are counted by banner id,
    // so two campaigns sharing one could not be told apart.
    std::set<int64_t> banners;
    for (size_t i = 0; i < campaigns.size(); ++i) {
        const std::string where = file.string() + ": campaigns[" + std::to_string(i) + "]";
        Campaign campaign = ReadCampaign(campaigns[i], where, loaded.pictures);
        if (!banners.insert(campaign.bannerId).second) {
            Fault(where + ".bannerId", std::to_string(campaign.bannerId) + " is used twice");
        }
        loaded.campaigns.push_back(std::move(campaign));
    }
    return loaded;
}

} // namespace Tools::Crosspromo
