#pragma once

#include "engine/math/Quaternion.h"

#include <cstdint>

namespace Common::Behaviours::RotationEffects {

// One layer of a composed rotation, weighted by its intensity.
class RotationEffect {
public:
    enum class OverrideMode : int32_t {
        // Replaces the rotation built so far, in proportion to the intensity.
        ABSOLUTE = 0,
        // Goes on top of the rotation built so far, in proportion to the intensity.
        RELATIVE = 1,
    };

    virtual ~RotationEffect() = default;

    virtual OverrideMode mode() const = 0;
    virtual Engine::Quaternion GetCurrentRotation() = 0;

    // Real time since start-up when set, else game time. The controller sets it on adding.
    bool timeScaleIndependent = false;
    // 0 = no effect, 1 = full effect.
    float intensity = 1;

    float currentTime() const;
};

} // namespace Common::Behaviours::RotationEffects
