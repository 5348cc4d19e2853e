/*
 * Holds the default bubble layout that CrosspromoContainerSetter applies, and ties its fields to
 * their text keys.
 */
#pragma once

#include "utilities/json/FieldDescription.h"

#include <tuple>

namespace Common::Managers {

// The layout of the bubble behind a cross-promotion icon.
struct CrosspromoContainerSetup {
    bool useCurve = true;
    float animatorZrotation = 0;
    float textyPos = 25.6f;
    // Handed to the curved text even when useCurve is off.
    float textEulerRadius = 14.92f;
    float letterSpacing = 15;

    // The keys are separate strings, so renaming a member leaves its key unchanged, and a new
    // member needs its own entry here.
    static auto FieldDescription() {
        using Common::Utils::Field;
        return std::tuple{Field("useCurve", &CrosspromoContainerSetup::useCurve),
                          Field("animatorZrotation", &CrosspromoContainerSetup::animatorZrotation),
                          Field("textyPos", &CrosspromoContainerSetup::textyPos),
                          Field("textEulerRadius", &CrosspromoContainerSetup::textEulerRadius),
                          Field("letterSpacing", &CrosspromoContainerSetup::letterSpacing)};
    }
};

} // namespace Common::Managers
