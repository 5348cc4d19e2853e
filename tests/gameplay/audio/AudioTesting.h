#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "gameplay/audio/AudioManager.h"
#include "gameplay/audio/SoundsManager.h"
#include "tests/core/support/ManagersScene.h"

#include <memory>
#include <string>
#include <vector>

namespace AudioTesting {

// A clip of `seconds` (the null backend only needs its length).
inline std::shared_ptr<Engine::AudioClip> Clip(float seconds, const std::string& name = "tone") {
    auto clip = std::make_shared<Engine::AudioClip>(name, name + ".wav");
    clip->SetLength(seconds);
    return clip;
}

// Remembers which clip each voice started with and whether it loops.
class ClipRecorder : public Engine::AudioBackend {
public:
    struct Voice {
        const Engine::AudioClip* clip;
        bool loop;
        bool stopped = false;
    };
    std::vector<Voice> voices;

    uint64_t Start(const std::shared_ptr<Engine::AudioClip>& clip, const Engine::VoiceStart& start) override {
        voices.push_back({clip.get(), start.loop});
        return voices.size();
    }
    void SetGainAndPan(uint64_t, float, float) override {}
    void SetPaused(uint64_t, bool) override {}
    void Stop(uint64_t voice) override { voices.at(voice - 1).stopped = true; }
    void Finish(uint64_t) override {}

    // The clips of the voices started from the `from`-th on.
    std::vector<const Engine::AudioClip*> Started(size_t from = 0) const {
        std::vector<const Engine::AudioClip*> clips;
        for (size_t i = from; i < voices.size(); ++i) {
            clips.push_back(voices[i].clip);
        }
        return clips;
    }
};

// Makes a recorder the audio backend of the current runtime; the runtime owns it.
inline ClipRecorder* InstallRecorder() {
    auto* recorder = new ClipRecorder();
    Engine::AudioSystem::Current().SetBackend(std::unique_ptr<Engine::AudioBackend>(recorder));
    return recorder;
}

// A group of the sound service: a source of its own (looping or not) holding the named clips.
inline Engine::AudioSource* AddGroup(AudioManager& audio, bool loops,
                                     std::vector<AudioManager::StringToAudioClip> clips) {
    auto* source = Engine::GameObject::CreateWith<Engine::AudioSource>("group", audio.gameObject())
                       ->GetComponent<Engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = loops;
    AudioManager::AudioGroup group;
    group.audioSource = source;
    group.audioClips = std::move(clips);
    audio.audioGroups.push_back(std::move(group));
    return source;
}

// The sounds manager as the main scene sets it up: the application mixer and its master group.
inline Common::Managers::SoundsManager* AddSoundsManager(Engine::GameObject* container) {
    auto* sounds = CoreTesting::AddManager<Common::Managers::SoundsManager>(container);
    sounds->mixer = Engine::Resources::Load<Engine::AudioMixer>("Audio/Mixers/Mixer");
    sounds->masterMixerGroup = sounds->mixer->FindMatchingGroups("Master").front();
    return sounds;
}

} // namespace AudioTesting
