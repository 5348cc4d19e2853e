/*
 * Adds a small turn to the local rotation on each Update, in proportion to the unscaled frame
 * time.
 */
#include "ui/effects/Rotator.h"

#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"

void Rotator::Awake() {
    myTransform = &transform();
}

void Rotator::Update() {
    const float degrees = rotataionSpeed * Engine::Time::unscaledDeltaTime();
    // Multiplying on the right turns about the object's own axis; at 90 degrees per second, a 0.02
    // s frame adds 1.8.
    myTransform->SetLocalRotation(myTransform->localRotation() * Engine::Quaternion::AngleAxis(degrees, rotationAxis));
}
