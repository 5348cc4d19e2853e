#include "gameplay/audio/Sound.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "gameplay/audio/SoundsManager.h"

namespace Common::Managers::Audio {

void Sound::Play(Engine::Transform* parent) {
    if (parent) {
        // The engine has no cameras, so there is never a main camera to measure from.
        if (volumeFrom == EVolumeFrom::POSITION) {
            Engine::Log::Warning("There's no main camera - we can't calculate volume from worldPosition");
        }
        if (panStereoFrom == EPanStereoFrom::POSITION) {
            Engine::Log::Warning("There's no main camera - we can't calculate pan stereo from worldPosition");
        }
    }
    if (SoundsManager* manager = Manager::Get<SoundsManager>()) {
        manager->PlaySound(*this);
    }
}

void Sound::ApplyConfigToSource(Engine::AudioSource& source) const {
    source.clip = clip;
    source.SetPanStereo(panStereo);
    source.outputAudioMixerGroup = mixerGroup;
    source.SetVolume(volume);
    source.SetPitch(randomizePitch == 0
                        ? pitch
                        : pitch - randomizePitch * 0.5f + Engine::Random::Range(0.0f, randomizePitch));
}

} // namespace Common::Managers::Audio
