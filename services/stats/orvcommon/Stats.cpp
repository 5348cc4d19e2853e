/*
 * Posts the forms of the older statistics transport. The public methods hand the stored name and
 * address to static coroutines, and StartUp chains the two requests, awaiting registration so that
 * login follows it. The stored registration time links them: StartUp tests and writes it, Login
 * sends it.
 */
#include "services/stats/orvcommon/Stats.h"

#include "core/connection/GameServerRequests.h"
#include "core/connection/PlayerId.h"
#include "core/connection/Util.h"
#include "engine/log/Log.h"
#include "engine/net/WWWForm.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PreferenceStore.h"

#include <utility>

namespace OrvCommon {

namespace Requests = Common::Connection::GameServerRequests;

Stats::Stats(std::string app, std::string homeURL) : app_(std::move(app)), homeURL_(std::move(homeURL)) {}

// The static coroutines take both strings by value, so a suspended request owns its copies and
// does not depend on this object staying alive.
Engine::Routine Stats::OnInit() const {
    return StartUp(app_, homeURL_);
}

Engine::Routine Stats::TrackRegistration() const {
    return Registration(app_, homeURL_);
}

Engine::Routine Stats::TrackLogin() const {
    return Login(app_, homeURL_);
}

Engine::Routine Stats::StartUp(std::string app, std::string homeURL) {
    if (!Engine::PlayerPrefs::HasKey(REGISTRATION_TS)) {
        // The key alone decides about registration, so later starts go straight to login whatever
        // became of this request.
        Engine::PlayerPrefs::SetInt(REGISTRATION_TS, Util::now());
        co_await Registration(app, homeURL);
    }
    co_await Login(app, homeURL);
}

Engine::Routine Stats::Registration(std::string app, std::string homeURL) {
    Engine::WWWForm form;
    form.AddField("app", app);
    const std::string url = homeURL + Requests::StatsRegistration;
    Engine::WebRequestPtr request = Engine::WebRequest::Post(url, form);
    co_await request->SendWebRequest();
    // Reached after a failure too, since the request's result is not examined.
    Engine::Log::Info("REGISTRATION: " + url);
}

Engine::Routine Stats::Login(std::string app, std::string homeURL) {
    Engine::WWWForm form;
    form.AddField("app", app);
    form.AddField("registrationTs", Engine::PlayerPrefs::GetInt(REGISTRATION_TS, 0));
    form.AddField("playerId", Common::Utils::PlayerId::GetId());
    Engine::WebRequestPtr request = Engine::WebRequest::Post(homeURL + Requests::StatsLogin, form);
    co_await request->SendWebRequest();
}

} // namespace OrvCommon
