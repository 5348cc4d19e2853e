/*
 * Moves audio sources between an idle stack and a list of playing ones. InitializeWith must come
 * first, as it sets the object that new sources are added to. A caller must start a registered
 * source before the next UnregisterNonPlayingSources, which would otherwise take it back as
 * finished.
 */
#include "gameplay/audio/SoundsQueue.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"

#include <algorithm>

namespace Common::Managers {

void SoundsQueue::InitializeWith(Engine::GameObject* parentObject) {
    parent = parentObject;
    for (Engine::AudioSource* source : parentObject->GetComponents<Engine::AudioSource>()) {
        PushUnusedSource(source);
    }
}

Engine::AudioSource* SoundsQueue::RegisterNewSourceToPlay() {
    Engine::AudioSource* source = PopUnusedSource();
    playingSources.emplace_back(source);
    return source;
}

void SoundsQueue::UnregisterNonPlayingSources() {
    for (size_t i = 0; i < playingSources.size();) {
        Engine::AudioSource* source = playingSources[i].Get();
        if (source && source->isPlaying()) {
            ++i;
            continue;
        }
        // A source destroyed in the meantime leaves an empty reference, which is dropped rather
        // than pooled.
        if (source) {
            PushUnusedSource(source);
        }
        // The next entry moves into slot `i`, so the index stays put.
        playingSources.erase(playingSources.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool SoundsQueue::IsPlayingClip(const Engine::AudioClip* clip) const {
    return std::any_of(playingSources.begin(), playingSources.end(),
                       [&](const auto& source) { return source && source->clip.get() == clip; });
}

void SoundsQueue::PushUnusedSource(Engine::AudioSource* source) {
    source->SetEnabled(false);
    unusedSources.emplace_back(source);
}

Engine::AudioSource* SoundsQueue::PopUnusedSource() {
    Engine::AudioSource* source = nullptr;
    // Skips idle sources that have since been destroyed; when none is left, a new one is added
    // below.
    while (!source && !unusedSources.empty()) {
        source = unusedSources.back().Get();
        unusedSources.pop_back();
    }
    if (!source) {
        source = parent->AddComponent<Engine::AudioSource>();
    }
    // Undoes the disabling done by PushUnusedSource.
    source->SetEnabled(true);
    return source;
}

} // namespace Common::Managers
