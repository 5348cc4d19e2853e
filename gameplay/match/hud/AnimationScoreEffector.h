#pragma once

#include "engine/object/EngineObject.h"
#include "ui/widgets/ScoreTextEffector.h"

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

namespace Gameplay {

// The animated score text: a change bumps it, showing it fades it in, hiding it fades it out; the
// end of the fade-out animation calls FadedOut, which switches the object off.
class AnimationScoreEffector : public Common::GameUI::ScoreTextEffector {
public:
    Engine::Ref<Engine::GameObject> AnimatedObject;
    Engine::Ref<Engine::Animator> Animator;

    void TextChanged(float score) override;
    void TextActivate() override;
    void TextDeactivate() override;
    void FadedOut();

private:
    void Trigger(const char* name);
};

} // namespace Gameplay
