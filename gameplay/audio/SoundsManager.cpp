/*
 * Plays sounds on sources borrowed from a pool and keeps the global sound switch. PlaySound takes
 * a source, configures it and starts it, and FixedUpdate later returns it to the pool. The switch
 * acts on the listener's volume, so sounds still start and run silently while it is off.
 */
#include "gameplay/audio/SoundsManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "gameplay/audio/Sound.h"

namespace Common::Managers {

void SoundsManager::Init() {
    if (!mixer || !masterMixerGroup) {
        Engine::Log::Error("No mixer or master mixer group set in SoundsManagerBehaviour!");
    }
    soundsQueue.InitializeWith(gameObject());
    // A missing preference counts as on. The setter also writes the result back, so a stored
    // number other than 1 becomes 0.
    SetSoundEnabled(Engine::PlayerPrefs::GetInt(KEY_SOUND_ENABLED, 1) == 1);
}

void SoundsManager::FixedUpdate() {
    soundsQueue.UnregisterNonPlayingSources();
}

void SoundsManager::PlaySound(const Audio::Sound& sound) {
    if (!sound.clip) {
        return;
    }
    Engine::AudioSource* source = soundsQueue.RegisterNewSourceToPlay();
    // A reused source still carries the settings of its previous sound, so these are replaced
    // before it starts.
    sound.ApplyConfigToSource(*source);
    source->Play();
}

bool SoundsManager::IsPlayingClip(const Engine::AudioClip* clip) const {
    return soundsQueue.IsPlayingClip(clip);
}

bool SoundsManager::soundEnabled() const {
    return Engine::AudioListener::volume() > 0;
}

void SoundsManager::SetSoundEnabled(bool enabled) {
    Engine::AudioListener::SetVolume(enabled ? 1.0f : 0.0f);
    Engine::PlayerPrefs::SetInt(KEY_SOUND_ENABLED, enabled ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

} // namespace Common::Managers
