#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "gameplay/audio/GameSound.h"
#include "gameplay/audio/Sound.h"

#include <optional>

namespace Engine {
class Transform;
}

namespace Common::Managers::Audio {

// Plays a named sound when its animator state is entered and another when it is left, from the
// animated object (so POSITION descriptions measure from it).
class AnimatorSoundPlayer : public Engine::StateMachineBehaviour {
public:
    bool playSoundOnEnter = false;
    Gameplay::Audio::GameSound soundOnEnter = Gameplay::Audio::GameSound::BUTTON_CLICK;
    bool playSoundOnExit = false;
    Gameplay::Audio::GameSound soundOnExit = Gameplay::Audio::GameSound::BUTTON_CLICK;
    std::optional<Sound> soundConfig;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                      int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                     int layerIndex) override;

    // With a description: its clip becomes the clip cache's clip for `sound` and it plays from
    // `parent`.
    void Play(Gameplay::Audio::GameSound sound, Engine::Transform* parent);
};

} // namespace Common::Managers::Audio
