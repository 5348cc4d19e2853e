/*
 * Polls the audio source every frame and starts another clip once a random pause has passed.
 * Update opens the pause on the first frame it finds the source silent, and PlayNextClip closes
 * it, so a pause also precedes the very first clip.
 */
#include "gameplay/audio/GameplayMusicManager.h"

#include "core/states/StateMachineManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

#include <vector>

namespace Gameplay::Audio {

void MusicManager::Init() {
    source = GetComponent<Engine::AudioSource>();
    if (source) {
        // Kept so that each clip's jitter starts from the same pitch instead of adding up from
        // clip to clip.
        defaultPitch = source->pitch();
    }
}

Common::Managers::StateMachineManager* MusicManager::stateManager() {
    if (!_stateManager) {
        _stateManager = Manager::Get<Common::Managers::StateMachineManager>();
    }
    return _stateManager.Get();
}

void MusicManager::Update() {
    // A pause already begun is timed by the clock, so time spent switched off counts towards it.
    if (!shouldPlay || !availableClips || !source || source->isPlaying()) {
        return;
    }
    float now = Engine::Time::realtimeSinceStartup();
    if (!pausing) {
        pausing = true;
        startPauseTime = now;
        pauseBetweenClips = Engine::Random::Range(minPauseBetweenClips, maxPauseBetweenClips);
    }
    if (pausing && now - startPauseTime > pauseBetweenClips) {
        PlayNextClip();
    }
}

void MusicManager::PlayNextClip() {
    pausing = false;
    if (!availableClips || !source) {
        return;
    }
    const auto& entries = availableClips->audioClips;
    std::vector<const ClipsList::ClipWithWeight*> candidates;
    int total = 0;
    for (const auto& entry : entries) {
        // A sole entry may repeat, since leaving it out would leave nothing to draw from.
        if (entry.clip != currentClip_ || entries.size() == 1) {
            candidates.push_back(&entry);
            total += entry.weight;
        }
    }
    // With weights 2 and 3, a draw of 1 or 2 picks the first candidate and 3 to 5 the second.
    int remainder = Engine::Random::Range(1, total + 1);
    for (const auto* candidate : candidates) {
        remainder -= candidate->weight;
        if (remainder <= 0) {
            currentClip_ = candidate->clip;
            break;
        }
    }
    source->clip = currentClip_;
    source->SetPitch(defaultPitch + Engine::Random::Range(-maxPitchChange, maxPitchChange));
    source->Play();
}

} // namespace Gameplay::Audio
