/*
 * Fetches the policy address in the background and opens it on a press. Start hooks the click and
 * launches Download, which stores a good reply in PlayerPrefs under UrlKey; Open builds its
 * address from that entry through Address. The preference is the sole link between the two, so a
 * press works before, during and after the download.
 */
#include "services/policy/PrivacyPolicyButton.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/FormFactory.h"
#include "core/connection/GameServerRequests.h"
#include "core/managers/Manager.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/net/UrlEscape.h"
#include "engine/net/WebRequest.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "services/policy/OpenAddress.h"

namespace Common::Managers {

void PrivacyPolicyButton::Start() {
    if (auto* button = gameObject()->GetComponent<Engine::Button>()) {
        button->onClick.AddListener([this] { Open(); });
    }
    StartRoutine(Download());
}

Engine::Routine PrivacyPolicyButton::Download() {
    const auto* connection = Manager::Get<ConnectionInfoManager>();
    if (!connection) {
        co_return;
    }
    Engine::WebRequestPtr request = Engine::WebRequest::Post(
        connection->homeURL() + Connection::GameServerRequests::PolicyUrl + Engine::EscapeURL(Engine::Application::identifier()),
        FormFactory::CreateBasicWWWForm());
    co_await request->SendWebRequest();
    // A failed request or an empty reply leaves the stored address untouched, so an address from
    // an earlier run stays in use.
    if (request->result() != Engine::WebRequest::Result::Success) {
        Engine::Log::Warning("Download policy URL error: " + Engine::OutsideText(request->error()));
        co_return;
    }
    const std::string address = request->text();
    if (address.empty()) {
        co_return;
    }
    Engine::Log::Info("Downloaded policy URL: " + Engine::OutsideText(address));
    Engine::PlayerPrefs::SetString(UrlKey, address);
}

// Reads the preference afresh, so a finished download takes effect at the next press. The query is
// opened with '?' here, so the base address must not bring its own. With nothing stored,
// defaultUrl "D", game "demo" and title "Demo" this gives
// "D?gamename=demo&gametitle=Demo&platform=android".
std::string PrivacyPolicyButton::Address() const {
    const std::string stored = Engine::PlayerPrefs::GetString(UrlKey);
    const auto* connection = Manager::Get<ConnectionInfoManager>();
    const std::string gameName = connection ? connection->gameName : std::string();
    return (stored.empty() ? defaultUrl : stored) + "?gamename=" + Engine::EscapeURL(gameName) +
           "&gametitle=" + Engine::EscapeURL(Engine::Application::productName()) + "&platform=android";
}

void PrivacyPolicyButton::Open() const {
    OpenAddress(Address());
}

} // namespace Common::Managers
