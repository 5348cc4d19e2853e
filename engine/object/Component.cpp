/*
 * Gates a component's enable changes and routines on the state of its object, then leaves the work
 * to the current Runtime.
 */
#include "engine/object/Component.h"

#include "engine/log/Log.h"
#include "engine/routines/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/transform/Transform.h"

namespace Engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // The new flag is already stored, so a component that is inactive or not yet awake keeps the
    // wish without the runtime being told now.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_ || destroyed_) {
        return;
    }
    Runtime& runtime = Runtime::Current();
    enabled ? runtime.EnableComponent(*this) : runtime.DisableComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && awoken_ && !destroyed_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // enabled_ is not tested: a disabled component on an active object may still start routines. A
    // refusal returns an empty handle.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
        Log::Error("Routine couldn't be started because the game object '" +
                   (gameObject_ ? gameObject_->GetName() : "") + "' is inactive!");
        return {};
    }
    return Runtime::Current().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    Runtime::Current().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    Runtime::Current().routines().StopAll(this);
}

} // namespace Engine
