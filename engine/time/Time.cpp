/*
 * Gives game code static access to the current runtime's FrameTimer, clock and time zone. It keeps
 * no state of its own: each call looks the runtime up again, so one must be current. Values are
 * kept as doubles in the timer and narrowed to float only on the way out.
 */
#include "engine/time/Time.h"

#include "engine/runtime/Runtime.h"


namespace Engine {
namespace {
// Returned by reference, so the setters below act on the runtime's own timer.
FrameTimer& timer() {
    return Runtime::Current().timer();
}
} // namespace

float Time::time() {
    return static_cast<float>(timeAsDouble());
}
// Prefer this for long runs: past 131072 s, about 36 hours, neighbouring floats are 1/64 s apart,
// close to a whole frame at 60 per second.
double Time::timeAsDouble() {
    return timer().time();
}
float Time::deltaTime() {
    return static_cast<float>(timer().deltaTime());
}
float Time::unscaledTime() {
    return static_cast<float>(timer().unscaledTime());
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(timer().unscaledDeltaTime());
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}
double Time::realtimeSinceStartupAsDouble() {
    return timer().realtimeSinceStartup();
}
float Time::fixedTime() {
    return static_cast<float>(timer().fixedTime());
}
float Time::fixedDeltaTime() {
    return static_cast<float>(timer().fixedDeltaTime());
}
void Time::SetFixedDeltaTime(float seconds) {
    // The float is widened as it is, so 0.02f is stored as roughly 0.01999999955, not as the
    // double 0.02.
    timer().SetFixedDeltaTime(seconds);
}
float Time::fixedUnscaledDeltaTime() {
    return static_cast<float>(timer().fixedUnscaledDeltaTime());
}
float Time::timeScale() {
    return static_cast<float>(timer().timeScale());
}
void Time::SetTimeScale(float scale) {
    timer().SetTimeScale(scale);
}
float Time::maximumDeltaTime() {
    return static_cast<float>(timer().maximumDeltaTime());
}
void Time::SetMaximumDeltaTime(float seconds) {
    timer().SetMaximumDeltaTime(seconds);
}
int64_t Time::frameCount() {
    return timer().frameCount();
}
bool Time::inFixedTimeStep() {
    return timer().inFixedStep();
}

// Comes from the timer's clock rather than the system directly, so under a ManualClock calendar
// time follows the manual clock too.
std::chrono::system_clock::time_point Time::UtcNow() {
    return timer().clock().UtcNow();
}

std::tm Time::LocalNow() {
    return ToLocal(UtcNow());
}

std::tm Time::ToLocal(std::chrono::system_clock::time_point moment) {
    return Runtime::Current().timeZone().ToLocal(moment);
}

} // namespace Engine
