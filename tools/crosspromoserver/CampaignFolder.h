#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Tools::Crosspromo {

// One campaign the server hands out: another game's picture, the page a click opens, how long
// the game shows it and the tags a batch request can ask for.
struct Campaign {
    std::string campaignId;
    int64_t bannerId = 0;
    // The picture's file name in the folder's "pictures" folder.
    std::string picture;
    std::string page;
    int32_t durationSeconds = 30;
    bool enabled = true;
    std::vector<std::string> tags;

    bool animated() const { return picture.ends_with(".gif"); }
};

// A picture the server serves, read at start.
struct Picture {
    std::string bytes;
    std::string contentType;
};

// What the server serves, read from a folder of its own: "campaigns.json" and the pictures of its
// "pictures" folder (tools/crosspromoserver/README.md describes the file). Every campaign must
// name a picture of the folder, and every banner id is used once.
struct CampaignFolder {
    static constexpr size_t maxPictureBytes = 4 * 1024 * 1024; // what the game reads of a reply
    static constexpr size_t maxFolderBytes = 64 * 1024 * 1024;
    static constexpr size_t maxCampaigns = 1000;

    std::vector<Campaign> campaigns;
    // By file name: letters, digits, ".", "-" and "_", not starting with ".".
    std::map<std::string, Picture> pictures;

    // Reads and checks the folder; throws std::runtime_error naming the file and the fault.
    static CampaignFolder Load(const std::filesystem::path& folder);
    // A name the server serves pictures under.
    static bool IsPictureName(const std::string& name);
};

} // namespace Tools::Crosspromo
