#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "utilities/easing/EaseType.h"

namespace Common::Utils {

// Easing curves: the value between `from` and `to` at a progress between 0 and 1, in 32-bit
// floats. Progress 0 gives `from` and 1 gives `to` for every curve.
class Easing {
public:
    // Arguments: from b, change c, progress t.
    using SimpleEaseFunction = float (*)(float b, float c, float t);
    // Arguments: b, c, t, amplitude (no curve uses it) and duration d.
    using AmplitudeEaseFunction = float (*)(float b, float c, float t, float amplitude, float d);

    // With clamp, value is held to 0..1 first; without it the curves extrapolate. A type outside
    // 0..30 gives to - from. amplitudeDuration must be positive.
    static float Ease(EaseType easeType, float from, float to, float value, bool clamp, float amplitude,
                      float amplitudeDuration);
    static float Ease(EaseType easeType, float from, float to, float value) {
        return Ease(easeType, from, to, value, true, 1, 1);
    }
    static float Ease(EaseType easeType, float from, float to, float value, bool clamp) {
        return Ease(easeType, from, to, value, clamp, 1, 1);
    }

    static Engine::Vector2 EaseVector2(EaseType easeType, const Engine::Vector2& from,
                                       const Engine::Vector2& to, float value, bool clamp, float amplitude,
                                       float amplitudeDuration);
    static Engine::Vector3 EaseVector3(EaseType easeType, const Engine::Vector3& from,
                                       const Engine::Vector3& to, float value, bool clamp, float amplitude,
                                       float amplitudeDuration);
    static Engine::Color EaseColor(EaseType easeType, const Engine::Color& from, const Engine::Color& to,
                                   float value, bool clamp, float amplitude, float amplitudeDuration);
};

} // namespace Common::Utils
