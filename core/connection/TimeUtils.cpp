/*
 * Estimates the server time as a base time plus the real time elapsed since that base was taken,
 * and formats durations as short text. The first call of Now sets the base from the device clock;
 * until a reply has been accepted, Now also starts a request when none is running. OnReply later
 * replaces the base, so readings can jump at that moment. Now and the request callbacks share one
 * ServerClock, reached through Estimate.
 */
#include "core/connection/TimeUtils.h"

#include "core/connection/GameServerRequests.h"
#include "core/connection/WebRequestManager.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "utilities/extensions/InvariantNumberParser.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// serverStartTime and localStartTime form a pair: changing one without the other shifts every
// later reading.
struct ServerClock {
    double serverStartTime = 0; // seconds since 1970 read at localStartTime
    double localStartTime = 0;  // real time since start
    bool succesfullyDownloaded = false;
    bool madeRequest = false; // a request chain is under way
    bool initialValuesSet = false;
};

ServerClock& Estimate() {
    return Engine::Runtime::Current().Local<ServerClock>();
}

void OnFailed() {
    Engine::Log::Error("Time FAILED");
}

void OnReply(const std::string& text) {
    using Common::Utils::InvariantNumberParser;
    auto parsed = InvariantNumberParser::ParseDouble(text, Common::Utils::NumberStyles::Any);
    ServerClock& clock = Estimate();
    if (parsed.status != InvariantNumberParser::Status::Ok || !std::isfinite(parsed.value)) {
        // Not a time: the clock stays on its current reading and a later read asks again.
        OnFailed();
        // The request itself succeeded, so the manager makes no further attempt and the failure
        // counter will not clear this flag.
        clock.madeRequest = false;
        return;
    }
    clock.serverStartTime = parsed.value;
    clock.succesfullyDownloaded = true;
    clock.localStartTime = Engine::Time::realtimeSinceStartup();
}

void RequestServerTime() {
    auto* requests = Common::Managers::Manager::Get<WebRequestManager>();
    // Without a manager the flag stays clear, so the next read tries again.
    if (!requests) {
        return;
    }
    Estimate().madeRequest = true;
    // Shared by all copies of the callback, so the count lasts across attempts. Its limit must
    // equal the tries passed to Get: with 5, the fifth failure clears the flag.
    auto failures = std::make_shared<int>(0);
    requests->Get(
        Common::Connection::GameServerRequests::TimeController,
        Common::Connection::GameServerRequests::GetTime, {}, OnReply,
        [failures] {
            OnFailed();
            // The chain's last attempt has failed: a later read may start a new one.
            if (++*failures >= TimeUtils::tries) {
                Estimate().madeRequest = false;
            }
        },
        TimeUtils::tries);
}

} // namespace

double TimeUtils::Now() {
    ServerClock& clock = Estimate();
    if (!clock.initialValuesSet) {
        clock.serverStartTime =
            std::chrono::duration<double>(Engine::Time::UtcNow().time_since_epoch()).count();
        clock.localStartTime = Engine::Time::realtimeSinceStartup();
        clock.initialValuesSet = true;
    }
    if (!clock.succesfullyDownloaded && !clock.madeRequest) {
        RequestServerTime();
    }
    return clock.serverStartTime + (Engine::Time::realtimeSinceStartup() - clock.localStartTime);
}

std::string TimeUtils::GetTimeString(double time) {
    // The duration to the millisecond, split into whole days and the hour, minute and second
    // components (negative durations have negative components).
    int64_t milliseconds = std::llround(time * 1000);
    // Rounding comes first so that carries work: 59.9996 s becomes 60000 ms and gives "01M:00S".
    int64_t days = milliseconds / 86'400'000;
    int64_t hours = milliseconds / 3'600'000 % 24;
    int64_t minutes = milliseconds / 60'000 % 60;
    int64_t seconds = milliseconds / 1000 % 60;
    char text[48];
    // The largest positive unit picks the format and smaller ones are cut off: 93784 s is 1 day, 2
    // h, 3 min and 4 s, shown as "1D:02H".
    if (days > 0) {
        std::snprintf(text, sizeof text, "%lldD:%02lldH", static_cast<long long>(days),
                      static_cast<long long>(hours));
    } else if (hours > 0) {
        std::snprintf(text, sizeof text, "%02lldH:%02lldM", static_cast<long long>(hours),
                      static_cast<long long>(minutes));
    } else if (minutes > 0) {
        std::snprintf(text, sizeof text, "%02lldM:%02lldS", static_cast<long long>(minutes),
                      static_cast<long long>(seconds));
    } else {
        // Negative durations end up here, as none of their components is positive: -90 s has
        // seconds -30, which the clamp turns into 0.
        std::snprintf(text, sizeof text, "%02lldS",
                      static_cast<long long>(std::clamp<int64_t>(seconds, 0, 59)));
    }
    return text;
}
