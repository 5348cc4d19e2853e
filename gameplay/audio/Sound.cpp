/*
 * Works out a sound's volume and pan, then hands the description to the sounds manager, which
 * calls ApplyConfigToSource on the source it picks. The derived values overwrite the fields, so a
 * later Play without a parent reuses the last ones.
 */
#include "gameplay/audio/Sound.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/transform/Transform.h"
#include "gameplay/audio/SoundsManager.h"

#include <algorithm>
#include <cmath>

namespace Common::Managers::Audio {

void Sound::Play(Engine::Transform* parent) {
    if (parent) {
        Engine::Camera* camera = Engine::Camera::main();
        if (volumeFrom == EVolumeFrom::POSITION) {
            if (camera) {
                float distance =
                    Engine::Vector3::Distance(parent->position(), camera->transform().position());
                // Falls off linearly: with a maximum of 150, a distance of 30 gives 120 / 150 =
                // 0.8, and 200 is clamped from below zero to 0.
                volume = std::clamp((maxDistance - distance) / maxDistance, 0.0f, 1.0f);
            } else {
                Engine::Log::Warning("There's no main camera - we can't calculate volume from worldPosition");
            }
        }
        if (panStereoFrom == EPanStereoFrom::POSITION) {
            if (camera && camera->pixelWidth() > 0) {
                // A point at the camera itself has no place on the screen: it pans to the centre.
                float x = camera->WorldToScreenPoint(parent->position()).x;
                // Maps the screen's width to -0.5 to 0.5: on a 1920 pixel screen, x = 1440 gives
                // (0.75 - 0.5) * 2 * 0.5 = 0.25. Points off the screen go beyond that range.
                float pan = (x / static_cast<float>(camera->pixelWidth()) - 0.5f) * 2 *
                            PAN_STEREO_FROM_POSITION_FACTOR;
                panStereo = std::isfinite(pan) ? pan : 0.0f;
            } else {
                Engine::Log::Warning(
                    "There's no main camera - we can't calculate pan stereo from worldPosition");
            }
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
    // The spread is centred on `pitch`: 1 with a spread of 0.2 gives 0.9 to 1.1.
    source.SetPitch(randomizePitch == 0
                        ? pitch
                        : pitch - randomizePitch * 0.5f + Engine::Random::Range(0.0f, randomizePitch));
}

} // namespace Common::Managers::Audio
