#pragma once

#include <vector>

namespace Common::Behaviours {

// A curve of keyframes (time, value and the slopes on either side), evaluated as a cubic Hermite
// spline between neighbouring keys and held at the first or last value outside them.
class AnimationCurve {
public:
    struct Keyframe {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // The straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    const std::vector<Keyframe>& keys() const { return keys_; }
    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_; // by time
};

} // namespace Common::Behaviours
