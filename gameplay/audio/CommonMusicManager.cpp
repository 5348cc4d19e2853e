/*
 * Moves the music volume along timed ramps: Play and Stop only record a start volume, a target and
 * a start time, and Update follows them frame by frame.
 */
#include "gameplay/audio/CommonMusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Common::Audio {

void MusicManager::Init() {
    source = GetComponent<Engine::AudioSource>();
    if (source) {
        source->SetVolume(0);
    }
    lastTargetVolume = targetVolume = 0;
}

void MusicManager::Play() {
    RampTo(maxVolume);
}

void MusicManager::Stop() {
    RampTo(0);
}

void MusicManager::RampTo(float volume) {
    lastTargetVolume = targetVolume;
    targetVolume = volume;
    volumeChangeStartTime = Engine::Time::realtimeSinceStartup();
}

bool MusicManager::IsPlaying() const {
    return source && source->isPlaying();
}

void MusicManager::Update() {
    if (!source || source->volume() == targetVolume) {
        return;
    }
    float t = std::clamp(
        (Engine::Time::realtimeSinceStartup() - volumeChangeStartTime) / volumeChangeDuration, 0.0f, 1.0f);
    // Fading in from silence with the defaults, 1.25 seconds give t = 0.5 and a volume of 0.117.
    // At t = 1 std::lerp returns exactly the target, so the equality test above can end the ramp.
    source->SetVolume(std::lerp(lastTargetVolume, targetVolume, t));
    // This must follow SetVolume in the same pass: once the volume has reached a target of 0, the
    // next Update returns early and would never stop the source.
    if (source->volume() > 0 && !source->isPlaying()) {
        source->Play();
    } else if (source->volume() == 0 && source->isPlaying()) {
        source->Stop();
    }
}

} // namespace Common::Audio
