#pragma once

#include "utilities/rotation/RotationEffect.h"

#include <map>
#include <memory>

namespace Common::Behaviours::RotationEffects {

// Composes one rotation from a stack of effects ordered by priority; the owner asks for it once
// per frame and applies it itself. Each priority holds up to ten effects, under the keys
// priority, priority + 0.1, ..., priority + 0.9, visited in ascending order.
class RotationEffectsController {
public:
    static constexpr float MODIFIERS_PER_PRIORITY = 10;
    static constexpr float MODIFIER_WEIGHT = 0.1f;

    explicit RotationEffectsController(bool timeScaleIndependent);

    // Stores the effect under the first free key of its priority, handing it the controller's
    // time source; refused with a warning when the priority is full.
    void AddModifier(int priority, std::shared_ptr<RotationEffect> modifier);
    // Frees the key that holds this very effect; a warning when the priority does not hold it.
    void RemoveModifier(int priority, const std::shared_ptr<RotationEffect>& modifier);
    void ClearModifiers();
    Engine::Quaternion CalculateCurrentRotation() const;

private:
    static float Key(int priority, int slot);

    std::map<float, std::shared_ptr<RotationEffect>> sortedModifiers;
    bool timeScaleIndependent;
};

} // namespace Common::Behaviours::RotationEffects
