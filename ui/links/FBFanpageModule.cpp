/*
 * Declares the four link settings with their defaults and reads them back through the same key
 * functions, so a declaration and its getter cannot drift apart.
 */
#include "ui/links/FBFanpageModule.h"

namespace Common::Managers {

// By default the main link is enabled and the title one is disabled.
void FBFanpageModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keyFBURL(), defaultFanpageURL);
    descriptions.AddDescription(keyFBEnabled(), true);
    descriptions.AddDescription(keyFBTitleURL(), defaultFanpageURL);
    descriptions.AddDescription(keyFBTitleEnabled(), false);
}

// Nothing needs refreshing here: the getters read the settings at each call and keep no copy.
void FBFanpageModule::OnModelDownloaded() {}

std::string FBFanpageModule::GetFBURL() const {
    return settings()->GetString(keyFBURL());
}

bool FBFanpageModule::IsFBLinkEnabled() const {
    return settings()->GetBool(keyFBEnabled());
}

std::string FBFanpageModule::GetFBTitleURL() const {
    return settings()->GetString(keyFBTitleURL());
}

bool FBFanpageModule::IsFBLinkTitleEnabled() const {
    return settings()->GetBool(keyFBTitleEnabled());
}

std::string FBFanpageModule::keyFBURL() {
    return "fb.link.url";
}

std::string FBFanpageModule::keyFBEnabled() {
    return "fb.link.enabled";
}

std::string FBFanpageModule::keyFBTitleURL() {
    return "fb.link.title.url";
}

std::string FBFanpageModule::keyFBTitleEnabled() {
    return "fb.link.title.enabled";
}

} // namespace Common::Managers
