#pragma once

#include <memory>

namespace Engine {
class AnimatorController;
}

namespace Game {

// The player character's animator graph: Idle (the default), Run, Jump, Glide and Land, driven
// by the bools "Walking" (the ground state's), "InAir" and "Gliding" (MovementAnimationDriver).
// Idle and Run follow "Walking"; any state goes to Glide while gliding and to Jump while in the
// air otherwise; leaving the air lands, and Land plays once before Run or Idle. Each clip poses the
// character's "Model/Body", "Model/Head" and "Model/Hand" objects.
std::shared_ptr<Engine::AnimatorController> PlayerAnimatorController();

} // namespace Game
