/*
 * Interpolates numbers, vectors and colours along a selectable curve. Ease optionally clamps the
 * progress, returns the exact end values at 0 and 1, and otherwise turns the range into a start
 * and a change and calls the curve found in a table by its enum number. The vector and colour
 * versions run each component through Ease with the same progress. The curves keep no state, and
 * the tables are constant once built.
 */
#include "utilities/easing/Easing.h"

#include <array>
#include <cmath>

namespace Common::Utils {
namespace {

constexpr float HalfPi = 1.5707964f;
constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;
// Makes the back curves pass their range by about 10 percent of the change.
constexpr float Overshoot = 1.70158f;
constexpr float OvershootPlusOne = 2.70158f;
// The larger factor makes up for each half covering only half the change, so the overshoot stays
// near 10 percent.
constexpr float InOutOvershoot = 2.5949094f; // the overshoot times 1.525
constexpr float InOutOvershootPlusOne = 3.5949094f;

// The float functions compute in 64 bits and round the result to 32.
float Pow(float x, float y) {
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}
float Sin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float Cos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
float Sqrt(float x) {
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}

// In all curves b is the start value, c the total change and t the progress, normally 0 to 1.
float Lerp(float b, float c, float t) {
    return c * t + b;
}
float InQuad(float b, float c, float t) {
    return c * t * t + b;
}
float OutQuad(float b, float c, float t) {
    // The In curve mirrored in time and value: halfway it has covered 0.75 of the change, where
    // InQuad has covered 0.25.
    return -c * t * (t - 2) + b;
}
float InOutQuad(float b, float c, float t) {
    // Doubling t lets the first half run the In curve over half the change; the second half runs
    // the Out curve over the rest.
    float u = t * 2;
    if (u < 1) {
        return c / 2 * u * u + b;
    }
    u -= 1;
    return -c / 2 * (u * (u - 2) - 1) + b;
}
float InCubic(float b, float c, float t) {
    return c * t * t * t + b;
}
float OutCubic(float b, float c, float t) {
    float w = t - 1;
    return c * (w * w * w + 1) + b;
}
float InOutCubic(float b, float c, float t) {
    float u = t * 2;
    if (u < 1) {
        return c / 2 * u * u * u + b;
    }
    // Shifts u to -1..0 so the cube rises to 0 at the end. For t = 0.75, u is -0.5 and the result
    // is 0.9375 of the change.
    u -= 2;
    return c / 2 * (u * u * u + 2) + b;
}
float InQuart(float b, float c, float t) {
    return c * t * t * t * t + b;
}
float OutQuart(float b, float c, float t) {
    float w = t - 1;
    // An even power loses the sign of w, hence the negated factor and the -1, where the odd powers
    // add 1.
    return -c * (w * w * w * w - 1) + b;
}
float InOutQuart(float b, float c, float t) {
    float u = t * 2;
    if (u < 1) {
        return c / 2 * u * u * u * u + b;
    }
    u -= 2;
    return -c / 2 * (u * u * u * u - 2) + b;
}
float InQuint(float b, float c, float t) {
    return c * t * t * t * t * t + b;
}
float OutQuint(float b, float c, float t) {
    float w = t - 1;
    return c * (w * w * w * w * w + 1) + b;
}
float InOutQuint(float b, float c, float t) {
    float u = t * 2;
    if (u < 1) {
        return c / 2 * u * u * u * u * u + b;
    }
    u -= 2;
    return c / 2 * (u * u * u * u * u + 2) + b;
}
float InSine(float b, float c, float t) {
    return -c * Cos(t * HalfPi) + c + b;
}
float OutSine(float b, float c, float t) {
    return c * Sin(t * HalfPi) + b;
}
float InOutSine(float b, float c, float t) {
    return -c / 2 * (Cos(Pi * t) - 1) + b;
}
float InExpo(float b, float c, float t) {
    // The power is still 1/1024 at t = 0, so the start is returned directly to avoid a small jump.
    return t == 0 ? b : c * Pow(2, 10 * (t - 1)) + b;
}
float OutExpo(float b, float c, float t) {
    // Here the remainder of 1/1024 is at the end, so t = 1 is the special case.
    return t == 1 ? b + c : c * (1 - Pow(2, -10 * t)) + b;
}
float InOutExpo(float b, float c, float t) {
    if (t == 0) {
        return b;
    }
    if (t == 1) {
        return b + c;
    }
    float u = t * 2;
    if (u < 1) {
        return c / 2 * Pow(2, 10 * (u - 1)) + b;
    }
    return c / 2 * (2 - Pow(2, -10 * (u - 1))) + b;
}
float InCirc(float b, float c, float t) {
    // Needs t within -1..1: beyond that the root has a negative argument and the result is NaN.
    return -c * (Sqrt(1 - t * t) - 1) + b;
}
float OutCirc(float b, float c, float t) {
    float w = t - 1;
    // Shifted by one, so the root is real for t from 0 to 2.
    return c * Sqrt(1 - w * w) + b;
}
float InOutCirc(float b, float c, float t) {
    float u = t * 2;
    if (u < 1) {
        return -c / 2 * (Sqrt(1 - u * u) - 1) + b;
    }
    u -= 2;
    return c / 2 * (Sqrt(1 - u * u) + 1) + b;
}
float InElastic(float b, float c, float t) {
    if (t == 0) {
        return b;
    }
    if (t == 1) {
        return b + c;
    }
    // p is the period of the swing and s a quarter of it. That puts the sine at -1 when w is 0, so
    // the curve arrives exactly at b + c.
    const float p = 0.3f, s = 0.075f;
    float w = t - 1;
    return -(c * Pow(2, 10 * w) * Sin((w - s) * TwoPi / p)) + b;
}
float OutElastic(float b, float c, float t) {
    if (t == 0) {
        return b;
    }
    if (t == 1) {
        return b + c;
    }
    const float p = 0.3f, s = 0.075f;
    // The swing shrinks around the end value: the power falls from 1 at the start to 1/1024 at the
    // end.
    return c * Pow(2, -10 * t) * Sin((t - s) * TwoPi / p) + c + b;
}
float InOutElastic(float b, float c, float t) {
    if (t == 0) {
        return b;
    }
    if (t == 1) {
        return b + c;
    }
    // s is again a quarter of p. At v = 0 both branches therefore give half the change, and the
    // halves join without a jump.
    const float p = 0.45f, s = 0.1125f;
    float v = t * 2 - 1;
    if (t * 2 < 1) {
        return -(c / 2 * Pow(2, 10 * v) * Sin((v - s) * TwoPi / p)) + b;
    }
    return c / 2 * Pow(2, -10 * v) * Sin((v - s) * TwoPi / p) + c + b;
}
float InBack(float b, float c, float t) {
    // Negative while t is below about 0.63, so the value first moves away from the target.
    return c * t * t * (OvershootPlusOne * t - Overshoot) + b;
}
float OutBack(float b, float c, float t) {
    float w = t - 1;
    return c * (w * w * (OvershootPlusOne * w + Overshoot) + 1) + b;
}
float InOutBack(float b, float c, float t) {
    float u = t * 2;
    if (u < 1) {
        return c / 2 * u * u * (InOutOvershootPlusOne * u - InOutOvershoot) + b;
    }
    u -= 2;
    return c / 2 * (u * u * (InOutOvershootPlusOne * u + InOutOvershoot) + 2) + b;
}

// The amplitude is accepted for the common signature but not used; d is the duration that t is
// measured against.
float OutBounce(float b, float c, float t, float, float d) {
    const float k = 7.5625f;
    float x = t / d;
    float f;
    // Four parabolas of equal steepness meet at the full change, each lower bounce dipping less:
    // to 0.75, 0.9375 and 0.984375. For x = 0.5 the second applies: x becomes about -0.045 and f
    // about 0.766.
    if (static_cast<double>(x) < 1 / 2.75) {
        f = k * x * x;
    } else if (x < 0.72727275f) {
        x -= 0.54545456f;
        f = k * x * x + 0.75f;
    } else if (x < 0.90909094f) {
        x -= 0.8181818f;
        f = k * x * x + 0.9375f;
    } else {
        x -= 0.95454544f;
        f = k * x * x + 0.984375f;
    }
    return c * f + b;
}
float InBounce(float b, float c, float t, float amplitude, float d) {
    // OutBounce run backwards and subtracted from the full change; the start is added only at the
    // end, so the inner call starts from 0.
    return c - OutBounce(0, c, d - t, amplitude, d) + b;
}
float InOutBounce(float b, float c, float t, float amplitude, float d) {
    // Each half plays a full bounce at double speed and half height. With d = 1 and t = 0.25,
    // InBounce at 0.5 gives about 0.234, halved to 0.117 of the change.
    if (t < d / 2) {
        return InBounce(0, c, t * 2, amplitude, d) * 0.5f + b;
    }
    return OutBounce(0, c, t * 2 - d, amplitude, d) * 0.5f + c * 0.5f + b;
}

constexpr int SimpleCount = 28;
constexpr int AmplitudeCount = 3;

struct CurveTables {
    // The order must match the EaseType numbers 0 to 27, since the enum value is the index.
    std::array<Easing::SimpleEaseFunction, SimpleCount> simple{
        Lerp,      InQuad,    OutQuad,    InOutQuad,    InCubic,   OutCubic,   InOutCubic,
        InQuart,   OutQuart,  InOutQuart, InQuint,      OutQuint,  InOutQuint, InSine,
        OutSine,   InOutSine, InExpo,     OutExpo,      InOutExpo, InCirc,     OutCirc,
        InOutCirc, InElastic, OutElastic, InOutElastic, InBack,    OutBack,    InOutBack,
    };
    // Holds numbers 28 to 30, indexed after subtracting SimpleCount.
    std::array<Easing::AmplitudeEaseFunction, AmplitudeCount> amplitude{InBounce, OutBounce, InOutBounce};
};

const CurveTables& Tables() {
    static const CurveTables tables;
    return tables;
}

} // namespace

float Easing::Ease(EaseType easeType, float from, float to, float value, bool clamp, float amplitude,
                   float amplitudeDuration) {
    // Without clamping, progress outside 0..1 reaches the curve and extends it past its ends.
    if (clamp) {
        value = value < 0 ? 0 : (value > 1 ? 1 : value);
    }
    // Both ends skip the curve, so they carry no rounding error and hold for any
    // amplitudeDuration.
    if (value == 0) {
        return from;
    }
    if (value == 1) {
        return to;
    }
    // The curves want a change, not an end value: InQuad from 10 to 30 at 0.5 gets b = 10 and c =
    // 20 and returns 15.
    float c = to - from, b = from, t = value;
    int index = static_cast<int>(easeType);
    const CurveTables& tables = Tables();
    if (index >= 0 && index < SimpleCount) {
        return tables.simple[index](b, c, t);
    }
    if (index >= SimpleCount && index < SimpleCount + AmplitudeCount) {
        return tables.amplitude[index - SimpleCount](b, c, t, amplitude, amplitudeDuration);
    }
    return c;
}

// The components are eased independently but with equal progress, so the point stays on the
// straight line between both ends, or its extension.
Engine::Vector2 Easing::EaseVector2(EaseType easeType, const Engine::Vector2& from, const Engine::Vector2& to,
                                    float value, bool clamp, float amplitude, float amplitudeDuration) {
    return {Ease(easeType, from.x, to.x, value, clamp, amplitude, amplitudeDuration),
            Ease(easeType, from.y, to.y, value, clamp, amplitude, amplitudeDuration)};
}

Engine::Vector3 Easing::EaseVector3(EaseType easeType, const Engine::Vector3& from, const Engine::Vector3& to,
                                    float value, bool clamp, float amplitude, float amplitudeDuration) {
    return {Ease(easeType, from.x, to.x, value, clamp, amplitude, amplitudeDuration),
            Ease(easeType, from.y, to.y, value, clamp, amplitude, amplitudeDuration),
            Ease(easeType, from.z, to.z, value, clamp, amplitude, amplitudeDuration)};
}

// Alpha is eased like the colour channels; back and elastic curves can carry a channel outside the
// range between both colours.
Engine::Color Easing::EaseColor(EaseType easeType, const Engine::Color& from, const Engine::Color& to,
                                float value, bool clamp, float amplitude, float amplitudeDuration) {
    return {Ease(easeType, from.r, to.r, value, clamp, amplitude, amplitudeDuration),
            Ease(easeType, from.g, to.g, value, clamp, amplitude, amplitudeDuration),
            Ease(easeType, from.b, to.b, value, clamp, amplitude, amplitudeDuration),
            Ease(easeType, from.a, to.a, value, clamp, amplitude, amplitudeDuration)};
}

} // namespace Common::Utils
