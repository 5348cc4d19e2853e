#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

namespace Engine {
class Text;
}

namespace Common::GameUI {

// A number label that counts up to its target in bumps: every 0.15 s of real time it moves half
// the remaining way (at least 1), swells to (1.125, 1.1) and settles back, with a "coin_bump"
// sound. Real time, so it keeps counting while the game is paused.
class AnimatedTextCounter : public Engine::Component {
public:
    static constexpr float BUMPS_INTERVAL = 0.15f;
    static constexpr float BUMP_X_SCALE = 1.125f;
    static constexpr float BUMP_Y_SCALE = 1.1f;

    bool playCoinBumpSound = true;

    // Shows `to` at once when immediate or not above the number shown; else counts up to it,
    // the first bump now.
    void AnimateTo(int to, bool immediate);
    // Starts counting from `from` to `to` at the next bump.
    void Animate(int from, int to);

    int current() const { return current_; }
    int target() const { return target_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Bump();
    void Show(int value);

    Engine::Ref<Engine::Text> text;
    int current_ = 0;
    int target_ = 0;
    float lastBumpTime = 0;
};

} // namespace Common::GameUI
