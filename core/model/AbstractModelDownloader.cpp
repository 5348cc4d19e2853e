/*
 * Common ground of the settings downloaders: keeps what a request needs, filters addresses by
 * scheme and turns a parse failure into null instead of an exception.
 */
#include "core/model/AbstractModelDownloader.h"

#include "utilities/json/JsonReader.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Common::Connection {

AbstractModelDownloader::AbstractModelDownloader(std::string gamename, std::string homeURL)
    : gamename(std::move(gamename)), homeURL(std::move(homeURL)) {}

bool AbstractModelDownloader::IsHttpAddress(const std::string& url) {
    size_t colon = url.find("://");
    if (colon == std::string::npos) {
        return false;
    }
    std::string scheme = url.substr(0, colon);
    // A scheme written "HTTPS" becomes "https" and passes, while "ftp" does not. The unsigned char
    // parameter matters, because std::tolower is undefined for negative char values.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

Common::Utils::Json AbstractModelDownloader::Decode(const std::string& text) {
    try {
        return Common::Utils::ParseJson(text);
    } catch (const std::exception&) {
        // Nested too deep to be walked: no usable model.
        return nullptr;
    }
}

} // namespace Common::Connection
