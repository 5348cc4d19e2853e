/*
 * On each GUI pass outside the editor, asks Reason for a ground and draws a strip that names it.
 * The grounds are read afresh each time, so the strip can come and go with developer mode, while
 * the duplicate flag, once set, stays set.
 */
#include "devtools/developermode/DeveloperWarning.h"

#include "core/connection/ConnectionInfoManager.h"
#include "devtools/developermode/DeveloperModeBehaviour.h"
#include "engine/device/Application.h"
#include "engine/gui/DevGui.h"

namespace Common::Behaviours {

namespace {
bool UsesDevsServer() {
    auto* connection = Common::Managers::Manager::Get<Common::Managers::ConnectionInfoManager>();
    // A missing manager counts as no. An address with "dev" but not "devs" is no match here,
    // though CheckConnectionInfoLink accepts it.
    return connection && connection->homeURL().find("devs") != std::string::npos;
}

bool DeveloperModeOn() {
    // The instance is checked for first, so get is called only when there is one.
    return DeveloperModeBehaviour::isInstance() && DeveloperModeBehaviour::get()->isDeveloper();
}
} // namespace

std::optional<std::string> DeveloperWarning::Reason() const {
    if (duplicatedManagersContainer) {
        return "more than one ManagersContainer (wrong!)";
    }
    if (Engine::Application::isDevelopmentBuild() || DeveloperModeOn()) {
        return "development build";
    }
    if (UsesDevsServer()) {
        return "build uses 'devs' server";
    }
    return std::nullopt;
}

void DeveloperWarning::OnGUI() {
    if (Engine::Application::isEditor()) {
        return;
    }
    const std::optional<std::string> reason = Reason();
    if (!reason) {
        return;
    }
    const int width = Engine::Application::screenWidth();
    const int height = Engine::Application::screenHeight();
    // Divided as integers before the cast: a height of 1085 gives a strip of 108, whose top edge
    // is at 977.
    const float stripHeight = static_cast<float>(height / 10);
    Engine::DevGui::OverlayBox(
        Engine::Rect(0, static_cast<float>(height) - stripHeight, static_cast<float>(width), stripHeight),
        "NON-PRODUCTION INSTANCE!\n(reason: " + *reason + ")", Engine::Color(1, 0, 0, 0.5f),
        Engine::DevGui::TextStyle{.color = Engine::Color(1, 1, 1, 1), .size = 20, .bold = true});
}

} // namespace Common::Behaviours
