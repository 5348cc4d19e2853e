#pragma once

#include "core/states/StartParameter.h"
#include "engine/object/Component.h"

#include <memory>

namespace Common::Managers::States {

// One screen or popup: an entry of the state machine's single stack. Current after StartState,
// frozen while another state is above it, current again after UnfreezeState, off the stack after
// FinishState. The same instance is reused each time it is pushed.
class State : public Engine::Component {
public:
    // The state becomes current; the parameter may be null.
    virtual void StartState(std::shared_ptr<StartParameter> startParameter) = 0;
    // Once per frame while current.
    virtual void UpdateState() = 0;
    // Another state was pushed on top of it.
    virtual void FreezeState() = 0;
    // It is on top again after the state above was popped.
    virtual void UnfreezeState() = 0;
    // It is popped.
    virtual void FinishState() = 0;
    // Once at registration when the state machine prepares its states.
    virtual void PrepareState() {}
};

} // namespace Common::Managers::States
