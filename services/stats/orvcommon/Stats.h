#pragma once

#include "engine/routines/Routine.h"

#include <string>

namespace OrvCommon {

// The older statistics transport, kept beside Common::Connection::Stats and built by nothing in
// the game: it registers with the application name alone and logs in with the application name,
// the registration time and the player id. It sends no batches.
class Stats {
public:
    static constexpr const char* REGISTRATION_TS = "registrationTs";

    Stats(std::string app, std::string homeURL);

    // Registers when "registrationTs" is absent (writing it first), then logs in.
    Engine::Routine OnInit() const;
    // "stats/registration" with the one field "app"; logs "REGISTRATION: " and the address once
    // the request has ended.
    Engine::Routine TrackRegistration() const;
    // "stats/login" with "app", "registrationTs" (the stored time, 0 when absent) and "playerId".
    Engine::Routine TrackLogin() const;

private:
    static Engine::Routine StartUp(std::string app, std::string homeURL);
    static Engine::Routine Registration(std::string app, std::string homeURL);
    static Engine::Routine Login(std::string app, std::string homeURL);

    std::string app_;
    std::string homeURL_;
};

} // namespace OrvCommon
