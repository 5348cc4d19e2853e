/*
 * Builds the statistics requests and sends them as routines that the caller runs. Each request
 * starts from the common form, goes through Post and ends without its reply being looked at.
 * StartUp is the one that chains two requests, registration before login.
 */
#include "services/stats/Stats.h"

#include "core/connection/FormFactory.h"
#include "core/connection/GameServerRequests.h"
#include "core/connection/Util.h"
#include "engine/device/Application.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PreferenceStore.h"

#include <utility>

namespace Common::Connection {

Stats::Stats(std::string gamename, std::string homeURL)
    : gamename_(std::move(gamename)), homeURL_(std::move(homeURL)) {}

Engine::WWWForm Stats::CreateCommonWWWForm() {
    Engine::WWWForm form = FormFactory::CreateBasicWWWForm();
    form.AddField("device_model", Engine::Application::deviceModel());
    form.AddField("graphic_model", Engine::Application::graphicsDeviceName());
    return form;
}

Engine::Routine Stats::OnInit() const {
    return StartUp(homeURL_);
}

Engine::Routine Stats::StartUp(std::string homeURL) {
    if (!Engine::PlayerPrefs::HasKey(REGISTRATION_TS)) {
        // Written before the wait, so a second start-up during the request finds the key and goes
        // straight to login.
        Engine::PlayerPrefs::SetInt(REGISTRATION_TS, Util::now());
        co_await Post(homeURL + GameServerRequests::StatsRegistration, CreateCommonWWWForm());
    }
    co_await Post(homeURL + GameServerRequests::StatsLogin, CreateCommonWWWForm());
}

Engine::Routine Stats::TrackRegistration() const {
    return Post(homeURL_ + GameServerRequests::StatsRegistration, CreateCommonWWWForm());
}

Engine::Routine Stats::TrackLogin() const {
    return Post(homeURL_ + GameServerRequests::StatsLogin, CreateCommonWWWForm());
}

Engine::Routine Stats::TrackStatsQueue(std::string queueJson) const {
    // This is no coroutine, so the form is built during the call and its fields show the state at
    // that moment.
    Engine::WWWForm form = CreateCommonWWWForm();
    form.AddField("stats", std::move(queueJson));
    return Post(homeURL_ + GameServerRequests::StatsTrackMultipleStats, std::move(form));
}

Engine::Routine Stats::Post(std::string url, Engine::WWWForm form) {
    // The local pointer keeps the request alive while the routine is suspended.
    Engine::WebRequestPtr request = Engine::WebRequest::Post(std::move(url), form);
    co_await request->SendWebRequest();
}

} // namespace Common::Connection
