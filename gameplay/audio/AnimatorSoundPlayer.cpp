/*
 * Plays sounds as an animator state is entered or left: both callbacks pass their chosen sound to
 * Play, which fetches the clip from the clip cache.
 */
#include "gameplay/audio/AnimatorSoundPlayer.h"

#include "engine/animation/Animator.h"
#include "gameplay/audio/ClipsManager.h"

namespace Common::Managers::Audio {

void AnimatorSoundPlayer::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (playSoundOnEnter) {
        Play(soundOnEnter, &animator.transform());
    }
}

void AnimatorSoundPlayer::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (playSoundOnExit) {
        Play(soundOnExit, &animator.transform());
    }
}

void AnimatorSoundPlayer::Play(Gameplay::Audio::GameSound sound, Engine::Transform* parent) {
    if (!soundConfig) {
        return;
    }
    auto* clips = Manager::Get<Common::Audio::ClipsManager>();
    // Assigned even when null, so a missing clip cannot leave the previous sound in the
    // description to be played again.
    soundConfig->clip = clips ? clips->GetClipFor(sound) : nullptr;
    soundConfig->Play(parent);
}

} // namespace Common::Managers::Audio
