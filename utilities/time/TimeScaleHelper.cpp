#include "utilities/time/TimeScaleHelper.h"

#include "engine/runtime/Runtime.h"

namespace Common::Utils {

float TimeScaleHelper::value() {
    return static_cast<float>(Engine::Runtime::Current().timer().timeScale());
}

void TimeScaleHelper::SetValue(float scale) {
    Engine::FrameTimer& timer = Engine::Runtime::Current().timer();
    timer.SetTimeScale(scale);
    // A step of 0 (the game paused) runs no fixed steps at all.
    timer.SetFixedDeltaTime(scale * timer.configuredFixedDeltaTime());
}

} // namespace Common::Utils
