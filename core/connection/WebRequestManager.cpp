/*
 * Sends GET and form POST requests with retries. The keyed overloads build the address from
 * homeUrl and pass it to the overloads taking a full one; these pack address, form, callbacks and
 * attempt count into an Attempt and start RunAttempt. A failed run hands the same Attempt, with
 * one try fewer, to a new routine until the count is used up. Init has to run before the keyed
 * calls, since it fills in the base address they read.
 */
#include "core/connection/WebRequestManager.h"

#include "core/connection/ConnectionInfoManager.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/net/WebRequest.h"

void WebRequestManager::Init() {
    if (auto* connection = Manager::Get<Common::Managers::ConnectionInfoManager>()) {
        homeUrl = connection->homeURL();
    }
}

void WebRequestManager::Get(const std::string& controller, const std::string& method,
                            const RequestParameters& parameters, OnSuccess onSuccess, OnError onError,
                            int tries) {
    // No slash is added after homeUrl, so it must come from the base address or the controller.
    std::string url = homeUrl + controller + "/" + method;
    if (!parameters.empty()) {
        url.append("?").append(ParametersToString(parameters));
    }
    Get(url, std::move(onSuccess), std::move(onError), tries);
}

void WebRequestManager::Get(const std::string& uri, OnSuccess onSuccess, OnError onError, int tries) {
    StartRoutine(RunAttempt({uri, std::nullopt, std::move(onSuccess), std::move(onError), tries}));
}

void WebRequestManager::Post(const std::string& controller, const std::string& method,
                             const RequestParameters& parameters, OnSuccess onSuccess, OnError onError,
                             int tries) {
    Engine::WWWForm form;
    for (const auto& [name, value] : parameters) {
        form.AddField(name, value);
    }
    Post(homeUrl + controller + "/" + method, std::move(form), std::move(onSuccess), std::move(onError),
         tries);
}

void WebRequestManager::Post(const std::string& uri, Engine::WWWForm form, OnSuccess onSuccess,
                             OnError onError, int tries) {
    StartRoutine(RunAttempt({uri, std::move(form), std::move(onSuccess), std::move(onError), tries}));
}

std::string WebRequestManager::ParametersToString(const RequestParameters& parameters) {
    return EncodeQuery(parameters);
}

Engine::Routine WebRequestManager::RunAttempt(Attempt attempt) {
    Engine::WebRequestPtr request = attempt.form ? Engine::WebRequest::Post(attempt.url, *attempt.form)
                                                 : Engine::WebRequest::Get(attempt.url);
    co_await request->SendWebRequest();
    if (request->result() == Engine::WebRequest::Result::Success) {
        if (attempt.onSuccess) {
            attempt.onSuccess(request->text());
        }
        co_return;
    }
    // Runs after every failed attempt, not just the last: with tries 5 and no success it is called
    // five times.
    if (attempt.onError) {
        attempt.onError();
    }
    // The address carries parameters from callers and servers (nicknames, player ids).
    const std::string url = Engine::OutsideText(attempt.url);
    if (attempt.form) {
        Engine::Log::Error("POST url: " + url + "  ERROR: " + request->error());
    } else {
        Engine::Log::Error("get request url: " + url + " , error:  " + request->error());
    }
    // The check follows the send, so one request goes out even when tries is 0 or less. With tries
    // 3 the count goes 2, 1, 0, which makes three attempts.
    if (--attempt.triesLeft >= 1) {
        StartRoutine(RunAttempt(std::move(attempt)));
    }
}
