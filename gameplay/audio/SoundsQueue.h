#pragma once

#include "engine/object/EngineObject.h"

#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
class GameObject;
} // namespace Engine

namespace Common::Managers {

// The audio sources of one scene object, handed out to play a sound each and taken back once
// they have finished. The pool only grows: sources are never destroyed.
class SoundsQueue {
public:
    // Adopts the audio sources already on `parent` as idle ones; new sources are added to it.
    void InitializeWith(Engine::GameObject* parent);
    // An idle (or new) source, enabled and registered as playing.
    Engine::AudioSource* RegisterNewSourceToPlay();
    // Returns the registered sources that no longer play to the idle stack.
    void UnregisterNonPlayingSources();
    // Whether a registered source holds `clip`, including one that finished since the last
    // UnregisterNonPlayingSources.
    bool IsPlayingClip(const Engine::AudioClip* clip) const;

private:
    void PushUnusedSource(Engine::AudioSource* source);
    Engine::AudioSource* PopUnusedSource();

    Engine::Ref<Engine::GameObject> parent;
    std::vector<Engine::Ref<Engine::AudioSource>> unusedSources; // a stack, top at the back
    std::vector<Engine::Ref<Engine::AudioSource>> playingSources;
};

} // namespace Common::Managers
