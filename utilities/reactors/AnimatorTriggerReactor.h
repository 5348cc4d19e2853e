#pragma once

#include "engine/animation/Animator.h"
#include "engine/object/EngineObject.h"
#include "utilities/reactors/AbstractReactor.h"

#include <string>

namespace Common::Behaviours::Reactors {

// Sets a trigger on `triggerIn`, or on the animator of this object when that is not set.
class AnimatorTriggerReactor : public AbstractReactor {
public:
    std::string triggerName;
    Engine::Ref<Engine::Animator> triggerIn;

    void React() override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Animator> animator;
};

} // namespace Common::Behaviours::Reactors
