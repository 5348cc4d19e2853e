/*
 * Thin forwarding layer between the movement code and the audio manager.
 */
#include "gameplay/movement/MovementSounds.h"

#include "gameplay/audio/AudioManager.h"

namespace MovementSounds {

namespace {
// Looked up on each call instead of being cached, so callers may play sounds before the manager
// exists or after it is gone.
AudioManager* Audio() {
    return Common::Managers::Manager::Get<AudioManager>();
}
} // namespace

void PlayOnce(const std::string& name) {
    if (auto* audio = Audio()) {
        audio->PlayAudioOnce(name);
    }
}

void PlayLoop(const std::string& name) {
    if (auto* audio = Audio()) {
        audio->PlayAudioLoop(name);
    }
}

void StopGroup(const std::string& name) {
    if (auto* audio = Audio()) {
        audio->StopAudioFromAudioClipCategory(name, true);
    }
}

} // namespace MovementSounds
