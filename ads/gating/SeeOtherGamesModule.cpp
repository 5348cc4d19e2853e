/*
 * Supplies the store links and the on/off switch of the "see other games" feature, with defaults
 * registered under the same keys that the getters read.
 */
#include "ads/gating/SeeOtherGamesModule.h"

namespace Common::Managers {

namespace {
const std::string keyAndroidSOGURL = "android.seeothergames.url";
const std::string keyiOSSOGURL = "ios.seeothergames.url";
const std::string keyWebGLSOGURL = "webgl.seeothergames.url";
const std::string keySOGEnabled = "seeothergames.enabled";
} // namespace

// The feature starts switched off and without links, so the switch and the link for the platform
// both need configuring.
void SeeOtherGamesModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keyAndroidSOGURL, std::string());
    descriptions.AddDescription(keyiOSSOGURL, std::string());
    descriptions.AddDescription(keyWebGLSOGURL, std::string());
    descriptions.AddDescription(keySOGEnabled, false);
}

// Each platform has its own getter; choosing the right one is left to the caller.
std::string SeeOtherGamesModule::GetAndroidSOGURL() const {
    return settings()->GetString(keyAndroidSOGURL);
}
std::string SeeOtherGamesModule::GetiOSSOGURL() const {
    return settings()->GetString(keyiOSSOGURL);
}
std::string SeeOtherGamesModule::GetWebGLSOGURL() const {
    return settings()->GetString(keyWebGLSOGURL);
}
bool SeeOtherGamesModule::IsSOGEnabled() const {
    return settings()->GetBool(keySOGEnabled);
}

} // namespace Common::Managers
