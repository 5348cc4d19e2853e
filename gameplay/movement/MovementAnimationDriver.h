#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

class Movement;

namespace Engine {
class Animator;
}

// Shows the movement's state on the character's animator once per frame: the bool "InAir" while
// jumping, falling or gliding and "Gliding" while gliding. The ground state itself sets
// "Walking". The animator's graph turns them into its idle, run, jump, glide and land states.
class MovementAnimationDriver : public Engine::Component {
public:
    static constexpr const char* InAirParameter = "InAir";
    static constexpr const char* GlidingParameter = "Gliding";

    Engine::Ref<::Movement> Movement;
    Engine::Ref<Engine::Animator> Animator;

protected:
    void Update() override;
};
