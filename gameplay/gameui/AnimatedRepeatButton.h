#pragma once

#include "gameplay/gameui/SimpleRepeatButton.h"

namespace Engine {
class Animator;
}

namespace Common::GameUI {

// A hold button that shows its state through its animator's bool "pressed" instead of a tint,
// written once per change of the pressed state. It neither fades nor calls the finger-stay
// listeners.
class AnimatedRepeatButton : public SimpleRepeatButton {
public:
    // The button's own animator, found when it starts.
    Engine::Ref<Engine::Animator> animator;

    void StartPress();
    void EndPress();

protected:
    void Start() override;
    void Update() override;

private:
    bool wasLastPressed = false;
};

} // namespace Common::GameUI
