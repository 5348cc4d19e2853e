#pragma once

#include "engine/net/WWWForm.h"
#include "engine/routines/Routine.h"

#include <string>

namespace Common::Connection {

// The request side of the analytics service: registers the player with the game server's
// statistics controller on the first start of an installation, logs in on every start and posts
// each batch of records. Every request is a form post of the common form plus the device and
// graphics names; no reply is read and no failure is retried.
class Stats {
public:
    // The preference key of the first start's time; its presence means "already registered".
    static constexpr const char* REGISTRATION_TS = "registrationTs";

    // The game name is kept, not sent: the common form carries it. Paths are appended to homeURL.
    Stats(std::string gamename, std::string homeURL);

    // The common form, then "device_model" and "graphic_model".
    static Engine::WWWForm CreateCommonWWWForm();

    // The start-up routine: registers once per installation (the marker is written first and
    // saved with the store's next commit), waits for that request to end, then logs in. Run by
    // the analytics service on itself.
    Engine::Routine OnInit() const;
    Engine::Routine TrackRegistration() const;
    Engine::Routine TrackLogin() const;
    // One batch: the common form plus "stats" = the batch body.
    Engine::Routine TrackStatsQueue(std::string queueJson) const;

    const std::string& gamename() const { return gamename_; }
    const std::string& homeURL() const { return homeURL_; }

private:
    // These run on copies of what they need: the transport may go before a request ends.
    static Engine::Routine StartUp(std::string homeURL);
    static Engine::Routine Post(std::string url, Engine::WWWForm form);

    std::string gamename_;
    std::string homeURL_;
};

} // namespace Common::Connection
