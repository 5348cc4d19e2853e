#include "utilities/misc/TimeScaleHelper.h"

#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Common::Utils {
namespace {

// Kept per runtime, so that a new runtime starts at 1 like its game clock.
struct TimeScaleState {
    float currentScale = 1;
};

} // namespace

float TimeScaleHelper::value() {
    return Engine::Runtime::Current().Local<TimeScaleState>().currentScale;
}

void TimeScaleHelper::SetValue(float scale) {
    Engine::Runtime::Current().Local<TimeScaleState>().currentScale = scale;
    Engine::Time::SetTimeScale(scale);
    // A step of 0 (the game paused) runs no fixed steps at all.
    Engine::Time::SetFixedDeltaTime(scale * BaseFixedStep);
}

} // namespace Common::Utils
