/*
 * Keeps keyframes sorted by time and interpolates between neighbours. The constructor does the
 * sorting, and the binary search in Evaluate depends on it.
 */
#include "utilities/animation/AnimationCurve.h"

#include <algorithm>

namespace Common::Behaviours {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope divide by zero, so a single key holds valueStart
    // throughout.
    if (timeStart == timeEnd) {
        return AnimationCurve({{timeStart, valueStart, 0, 0}});
    }
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The outer cases have returned above, so there is a key on both sides with a.time <= time <
    // b.time, and span is positive.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    float t = (time - a.time) / span;
    float t2 = t * t;
    float t3 = t2 * t;
    // Tangents are slopes per unit of time, so span scales them to t. Linear(0, 2, 1, 1) at 0.5
    // gives 1 - 0.125 + 0.5 + 0.125 = 1.5.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent +
           (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * span * b.inTangent;
}

} // namespace Common::Behaviours
