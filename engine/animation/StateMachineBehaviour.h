#pragma once

#include "engine/animation/AnimatorStateInfo.h"

namespace Engine {

class Animator;

// A hook attached to an animator state: told when the state is entered, at every animator update
// while it is current, and when it is left. Every animator using the controller gets its own
// instances (made when the controller is assigned), so a behaviour may keep state between calls.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                              int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                               int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {
    }
};

} // namespace Engine
