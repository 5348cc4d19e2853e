/*
 * Registers the cross-promotion settings with their defaults and reads them back through
 * settings(), so the getters here keep no copy of their own. When the model has been downloaded,
 * the picture download is asked for and the layout and icon size are pushed into whichever icon
 * controllers exist at that moment. The campaign tags are read by counting up numbered keys, and
 * the picture requests are built from the game server's base address and the escaped texture name.
 */
#include "ads/crosspromo/CrosspromoSetupModule.h"

#include "ads/crosspromo/CrosspromoController.h"
#include "ads/crosspromo/CrosspromoManager.h"
#include "ads/crosspromo/MultiCrosspromoController.h"
#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/GameServerRequests.h"
#include "engine/net/UrlEscape.h"
#include "utilities/json/JSONHelper.h"

#include <exception>

namespace Common::Managers {

const std::string CrosspromoSetupModule::keyTextureName = "crosspromo.container.textureName";
const std::string CrosspromoSetupModule::keyBackgroundTextureName =
    "crosspromo.container.backgroundTextureName";
const std::string CrosspromoSetupModule::keySerializedData = "crosspromo.container.serializedData";
const std::string CrosspromoSetupModule::keyIconPercentSize = "crosspromo.icon.percent.size";
const std::string CrosspromoSetupModule::keyMultiCrosspromoAmount = "multi.crosspromo.amount";

// The index goes into the key as plain decimal: 0 gives "multi.crosspromo.campain.tag.0". The
// spelling is part of the key, so changing it here would stop stored tags from being found.
std::string CrosspromoSetupModule::keyMultiCrosspromoCampainTag(int index) {
    return "multi.crosspromo.campain.tag." + std::to_string(index);
}

void CrosspromoSetupModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keyTextureName, std::string("bubble.png"));
    descriptions.AddDescription(keyBackgroundTextureName, std::string());
    descriptions.AddDescription(keySerializedData, std::string());
    // Keep this equal to the fallback in GetIconPercentSize, or the size would depend on which of
    // the two defaults applies.
    descriptions.AddDescription(keyIconPercentSize, 0.17f);
    descriptions.AddDescription(keyMultiCrosspromoAmount, int32_t{0});
}

void CrosspromoSetupModule::OnModelDownloaded() {
    if (CrosspromoManager* manager = Manager::Get<CrosspromoManager>()) {
        manager->DownloadContainerImages();
    }
    // Both values are read once, before the controllers are looked up, so the two controllers get
    // the same setup. A controller that does not exist yet receives nothing from this call.
    const CrosspromoContainerSetup setup = GetContainerSetup();
    const float size = GetIconPercentSize();
    if (CrosspromoController* single = CrosspromoController::get()) {
        single->containerSetup = setup;
        single->iconPercentSize = size;
    }
    if (MultiCrosspromoController* multi = MultiCrosspromoController::get()) {
        multi->containerSetup = setup;
        multi->iconPercentSize = size;
    }
}

CrosspromoContainerSetup CrosspromoSetupModule::GetContainerSetup() const {
    const std::string text = GetSerializedData();
    if (text.empty()) {
        return {};
    }
    try {
        const Common::Utils::Json parsed = Common::Utils::ParseJson(text);
        // Text that is valid JSON but no object, such as "[1]", skips the mapping and falls
        // through to the defaults.
        if (parsed.is_object()) {
            return Common::Utils::JSONHelper::Deserialize<CrosspromoContainerSetup>(parsed);
        }
    } catch (const std::exception&) {
        // A layout that does not map gives the defaults.
    }
    return {};
}

float CrosspromoSetupModule::GetIconPercentSize() const {
    return settings()->GetFloat(keyIconPercentSize, 0.17f);
}
std::string CrosspromoSetupModule::GetTextureName() const {
    return settings()->GetString(keyTextureName);
}
std::string CrosspromoSetupModule::GetBackgroundTextureName() const {
    return settings()->GetString(keyBackgroundTextureName);
}
std::string CrosspromoSetupModule::GetSerializedData() const {
    return settings()->GetString(keySerializedData);
}
int32_t CrosspromoSetupModule::GetMultiCrosspromoAmount() const {
    return settings()->GetInt(keyMultiCrosspromoAmount);
}
std::string CrosspromoSetupModule::GetMultiCrosspromoCampainTag(int index) const {
    return settings()->GetString(keyMultiCrosspromoCampainTag(index), "");
}
bool CrosspromoSetupModule::HasTag(int index) const {
    return settings()->HasString(keyMultiCrosspromoCampainTag(index));
}

std::vector<std::string> CrosspromoSetupModule::GetMultiCrosspromoCampainTags() const {
    std::vector<std::string> tags;
    // The first missing key ends the list: with tags stored at 0, 1 and 3, the result holds two
    // tags and the one at 3 is not reached.
    for (int index = 0; HasTag(index); ++index) {
        tags.push_back(GetMultiCrosspromoCampainTag(index));
    }
    return tags;
}

namespace {
std::string ImagePathRequest(const char* request, const std::string& name) {
    const ConnectionInfoManager* connection = Manager::Get<ConnectionInfoManager>();
    // Without a connection manager the base is empty, and the result begins with the request text
    // itself.
    const std::string base = connection ? connection->homeURL() : "";
    // The name comes from the settings: escaped, it stays inside the one query value.
    return base + request + Engine::EscapeURL(name);
}
} // namespace

std::string CrosspromoSetupModule::GetTextureUrl() const {
    return ImagePathRequest(Common::Connection::GameServerRequests::CrosspromoContainerImage,
                            GetTextureName());
}
std::string CrosspromoSetupModule::GetBackgroundTextureUrl() const {
    return ImagePathRequest(Common::Connection::GameServerRequests::CrosspromoBackgroundImage,
                            GetBackgroundTextureName());
}

} // namespace Common::Managers
