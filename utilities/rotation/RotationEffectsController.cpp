/*
 * Keeps rotation layers under keys made of priority and slot, and folds them into one rotation on
 * request. Adding takes the first free slot of a priority, removing searches the same slots, and
 * the calculation walks the entries in the container's order, each layer building on the result of
 * those before it.
 */
#include "utilities/rotation/RotationEffectsController.h"

#include "engine/log/Log.h"
#include "utilities/extensions/NumberFormat.h"

namespace Common::Behaviours::RotationEffects {

namespace {

constexpr int kSlots = static_cast<int>(RotationEffectsController::MODIFIERS_PER_PRIORITY);

} // namespace

RotationEffectsController::RotationEffectsController(bool timeScaleIndependent)
    : timeScaleIndependent(timeScaleIndependent) {}

// Slot 3 of priority 2 gets 2 + 3 * MODIFIER_WEIGHT. Priorities stay apart only while the largest
// slot offset is below 1. Adding and removing must both use this function, since lookups need the
// identical float.
float RotationEffectsController::Key(int priority, int slot) {
    return static_cast<float>(priority) + static_cast<float>(slot) * MODIFIER_WEIGHT;
}

void RotationEffectsController::AddModifier(int priority, std::shared_ptr<RotationEffect> modifier) {
    // The modifier must not be null. Its clock is set even if no slot turns out to be free.
    modifier->timeScaleIndependent = timeScaleIndependent;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Fails without replacing anything when the slot is taken. A slot freed by a removal is
        // filled again first, so a newer modifier can come before older ones of its priority.
        if (sortedModifiers.try_emplace(Key(priority, slot), modifier).second) {
            return;
        }
    }
    Engine::Log::Warning("Cannot have more than " + Utils::InvariantText(MODIFIERS_PER_PRIORITY) +
                         " modifiers per priority!");
}

void RotationEffectsController::RemoveModifier(int priority,
                                               const std::shared_ptr<RotationEffect>& modifier) {
    for (int slot = 0; slot < kSlots; ++slot) {
        auto entry = sortedModifiers.find(Key(priority, slot));
        // Compares pointers, and only the first match goes: a modifier added twice needs two
        // removals.
        if (entry != sortedModifiers.end() && entry->second == modifier) {
            sortedModifiers.erase(entry);
            return;
        }
    }
    Engine::Log::Warning("Couldn't find given modifier with given priority!");
}

void RotationEffectsController::ClearModifiers() {
    sortedModifiers = {};
}

Engine::Quaternion RotationEffectsController::CalculateCurrentRotation() const {
    using Engine::Quaternion;
    // The result when there are no layers.
    Quaternion rotation = Quaternion::identity();
    for (const auto& [key, effect] : sortedModifiers) {
        Quaternion target = effect->GetCurrentRotation();
        if (effect->mode() == RotationEffect::OverrideMode::ABSOLUTE) {
            // At intensity 1 this discards all earlier layers, at 0 it leaves them as they were.
            rotation = Quaternion::Lerp(rotation, target, effect->intensity);
        } else {
            // The weight scales the layer's own turn, starting from identity, before it is
            // multiplied on; at 0 the product leaves the rotation unchanged.
            rotation = rotation * Quaternion::Lerp(Quaternion::identity(), target, effect->intensity);
        }
    }
    return rotation;
}

} // namespace Common::Behaviours::RotationEffects
