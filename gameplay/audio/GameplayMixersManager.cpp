/*
 * Looks up the music group in the mixer the base class loads, and plays single clips through the
 * registered service's interface group.
 */
#include "gameplay/audio/GameplayMixersManager.h"

#include "gameplay/audio/Sound.h"

namespace Gameplay::Audio {

void MixersManager::Init() {
    // This call also fills `uiMixerGroup`, which Play reads later.
    auto mixer = InitMixerGroups();
    musicMixerGroup = FirstGroup(mixer.get(), "Music");
}

void MixersManager::Play(std::shared_ptr<Engine::AudioClip> clip) {
    if (!clip) {
        return;
    }
    Common::Managers::Audio::Sound sound;
    sound.clip = std::move(clip);
    if (auto* service = Manager::Get<MixersManager>()) {
        sound.mixerGroup = service->uiMixerGroup;
    }
    sound.Play();
}

} // namespace Gameplay::Audio
