/*
 * Keeps a source's settings in range and hands playback to the current runtime's audio system,
 * which owns the voices. Play and PlayOneShot pass through CanPlay first, while stopping, pausing
 * and queries go straight to the system. Enabling may start the clip and disabling stops every
 * voice of the source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

#include <algorithm>

namespace Engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.1f, 3.0f);
}

void AudioSource::SetPanStereo(float pan) {
    panStereo_ = std::clamp(pan, -1.0f, 1.0f);
}

bool AudioSource::CanPlay() const {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source (" + gameObject()->GetName() + ")");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    // The clip is tested first, so a source without one stays silent without logging a warning.
    if (clip && CanPlay()) {
        AudioSystem::Current().Play(*this, clip, 1.0f, false);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (oneShot && CanPlay()) {
        AudioSystem::Current().Play(*this, std::move(oneShot), volumeScale, true);
    }
}

void AudioSource::Stop() {
    AudioSystem::Current().Stop(*this);
}

void AudioSource::Pause() {
    AudioSystem::Current().SetPaused(*this, true);
}

void AudioSource::UnPause() {
    AudioSystem::Current().SetPaused(*this, false);
}

bool AudioSource::isPlaying() const {
    return AudioSystem::Current().IsPlaying(*this);
}

float AudioSource::time() const {
    return AudioSystem::Current().MainVoiceTime(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    // The system's voices point back at this source, so they must be gone before it is.
    Stop();
}

} // namespace Engine
