#pragma once

#include "core/managers/Manager.h"
#include "engine/audio/AudioMixer.h"
#include "gameplay/audio/SoundsQueue.h"

#include <memory>

namespace Common::Managers {

namespace Audio {
class Sound;
}

// Plays sound descriptions on pooled audio sources of its own object, takes finished sources back
// on every fixed step, holds the application's mixer (whose "mainVolume" is the main level) and
// the global sound switch, kept in the preferences under "settings.sounds.enabled".
class SoundsManager : public Manager {
public:
    static constexpr const char* KEY_SOUND_ENABLED = "settings.sounds.enabled";

    // Scene data.
    std::shared_ptr<Engine::AudioMixer> mixer;
    std::shared_ptr<Engine::AudioMixerGroup> masterMixerGroup;

    // Nothing without a clip; otherwise a pooled source takes the description and plays it.
    void PlaySound(const Audio::Sound& sound);
    bool IsPlayingClip(const Engine::AudioClip* clip) const;

    // Whether the global listener volume is above 0.
    bool soundEnabled() const;
    // Sets the listener volume to 1 or 0 and stores the switch (1 or 0) in the preferences at once.
    void SetSoundEnabled(bool enabled);

protected:
    void Init() override;
    void FixedUpdate() override;

private:
    SoundsQueue soundsQueue;
};

} // namespace Common::Managers
