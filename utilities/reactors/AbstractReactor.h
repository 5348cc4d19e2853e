#pragma once

#include "engine/object/Component.h"

namespace Common::Behaviours::Reactors {

// A component that performs one prepared reaction each time something calls React (an animation
// event, a UI binding, another component). Targets are found when the reactor is created, so a
// reaction does no look-ups.
class AbstractReactor : public Engine::Component {
public:
    virtual void React() = 0;
};

} // namespace Common::Behaviours::Reactors
