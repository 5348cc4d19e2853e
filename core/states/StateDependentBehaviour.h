#pragma once

#include "engine/object/Component.h"
#include "engine/object/Type.h"

#include <vector>

namespace Engine {
class GameObject;
}
namespace Common::Managers::States {
class State;
}

// Keeps its object only while the current screen is of one of the required state types: in the
// first frame in which it is not, the object is destroyed.
class StateDependentBehaviour : public Engine::Component {
public:
    // Exact state types.
    std::vector<const Engine::Type*> requiredStates;

    static StateDependentBehaviour* Add(Engine::GameObject* object,
                                        const std::vector<const Engine::Type*>& states);
    // Requires the state's exact type.
    static StateDependentBehaviour* Add(Engine::GameObject* object,
                                        const Common::Managers::States::State& state);
    void Init(const std::vector<const Engine::Type*>& states) { requiredStates = states; }

protected:
    void Update() override;
};
