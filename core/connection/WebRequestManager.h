#pragma once

#include "core/connection/RequestParameters.h"
#include "core/managers/Manager.h"
#include "engine/net/WWWForm.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <optional>
#include <string>

// Keyed calls to the game server: GET and form POST to the base address + controller + "/" +
// method. A failed attempt (no response, or an HTTP error status) calls onError, is logged as an
// error and is started again at once, up to `tries` attempts in all; onSuccess gets the reply text
// of the first attempt that succeeds. Replies are not parsed.
class WebRequestManager : public Common::Managers::Manager {
public:
    using OnSuccess = std::function<void(const std::string& text)>;
    using OnError = std::function<void()>;
    static constexpr int defaultTries = 5;

    // The game-server base address (ConnectionInfoManager::homeURL), read at Init.
    std::string homeUrl;

    // GET of homeUrl + controller + "/" + method, with "?" and the encoded query when there are
    // parameters.
    void Get(const std::string& controller, const std::string& method, const RequestParameters& parameters,
             OnSuccess onSuccess = {}, OnError onError = {}, int tries = defaultTries);
    void Get(const std::string& uri, OnSuccess onSuccess = {}, OnError onError = {},
             int tries = defaultTries);
    // Form POST to homeUrl + controller + "/" + method: one field per parameter (not the common
    // form).
    void Post(const std::string& controller, const std::string& method, const RequestParameters& parameters,
              OnSuccess onSuccess = {}, OnError onError = {}, int tries = defaultTries);
    void Post(const std::string& uri, Engine::WWWForm form, OnSuccess onSuccess = {}, OnError onError = {},
              int tries = defaultTries);

    // The query text of the parameters (see EncodeQuery).
    static std::string ParametersToString(const RequestParameters& parameters);

protected:
    void Init() override;

private:
    struct Attempt {
        std::string url;
        std::optional<Engine::WWWForm> form; // none: a GET
        OnSuccess onSuccess;
        OnError onError;
        int triesLeft = 1;
    };
    Engine::Routine RunAttempt(Attempt attempt);
};
