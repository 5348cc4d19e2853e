/*
 * Declares one text setting, empty by default, and reads it back under the same key at each call,
 * without caching.
 */
#include "ui/links/IOSAppURLModule.h"

namespace Common::Managers {

void IOSAppURLModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keyiOSAppURL(), "");
}

void IOSAppURLModule::OnModelDownloaded() {}

std::string IOSAppURLModule::GetiOSAppURL() const {
    return settings()->GetString(keyiOSAppURL());
}

std::string IOSAppURLModule::keyiOSAppURL() {
    return "ios.app.url";
}

} // namespace Common::Managers
