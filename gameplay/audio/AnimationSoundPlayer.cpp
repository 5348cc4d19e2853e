/*
 * Turns an animation event's asset into sound, keeping the parameter only if it casts to an audio
 * clip.
 */
#include "gameplay/audio/AnimationSoundPlayer.h"

namespace Common::Managers::Audio {

void AnimationSoundPlayer::Play(const std::shared_ptr<Engine::Asset>& objectReferenceParameter) {
    if (auto clip = std::dynamic_pointer_cast<Engine::AudioClip>(objectReferenceParameter)) {
        soundConfig.clip = std::move(clip);
        soundConfig.Play();
    }
}

} // namespace Common::Managers::Audio
