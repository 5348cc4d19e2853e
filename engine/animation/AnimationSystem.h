#pragma once

#include "engine/runtime/Runtime.h"

#include <vector>

namespace Engine {

class Animator;

// Steps every enabled animator in the frame's Animate phase, in the order they were enabled.
class AnimationSystem final : public FrameSystem {
public:
    AnimationSystem();
    ~AnimationSystem() override;
    static AnimationSystem& Get();

    void Register(Animator* animator);
    void Unregister(Animator* animator);

    void Animate() override;

private:
    std::vector<Animator*> animators_;
};

} // namespace Engine
