#include "engine/time/Time.h"

#include "engine/runtime/Runtime.h"

#include <ctime>

namespace Engine {
namespace {
Runtime::TimeState& t() {
    return Runtime::Current().time();
}
} // namespace

float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return t().inFixedStep ? t().fixedTime : t().time;
}
float Time::deltaTime() {
    return static_cast<float>(t().inFixedStep ? t().fixedDeltaTime : t().deltaTime);
}
float Time::unscaledTime() {
    return static_cast<float>(t().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(t().unscaledDeltaTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}
double Time::realtimeSinceStartupAsDouble() {
    Runtime& runtime = Runtime::Current();
    return runtime.clock().Seconds() - runtime.time().startSeconds;
}
float Time::fixedTime() {
    return static_cast<float>(t().fixedTime);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(t().fixedDeltaTime);
}
void Time::SetFixedDeltaTime(float seconds) {
    t().fixedDeltaTime = seconds;
}
float Time::fixedUnscaledDeltaTime() {
    return static_cast<float>(t().fixedUnscaledDeltaTime);
}
float Time::timeScale() {
    return static_cast<float>(t().timeScale);
}
void Time::SetTimeScale(float scale) {
    t().timeScale = scale < 0 ? 0 : scale;
}
float Time::maximumDeltaTime() {
    return static_cast<float>(t().maximumDeltaTime);
}
void Time::SetMaximumDeltaTime(float seconds) {
    t().maximumDeltaTime = seconds;
}
int64_t Time::frameCount() {
    return t().frameCount;
}
bool Time::inFixedTimeStep() {
    return t().inFixedStep;
}

std::chrono::system_clock::time_point Time::UtcNow() {
    return Runtime::Current().clock().UtcNow();
}

std::tm Time::LocalNow() {
    std::time_t seconds = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

} // namespace Engine
