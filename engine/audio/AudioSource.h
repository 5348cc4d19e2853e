#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/object/Component.h"
#include "engine/resources/Asset.h"

#include <memory>

namespace Engine {

// Plays audio clips from a scene object: one main voice (Play, with looping) and any number of
// overlapping one-shots (PlayOneShot), routed to an optional mixer group. The sound's gain is
// volume × the group chain × the listener volume, applied every frame; pitch and loop are read
// when a voice starts. Sounds advance in real time, unaffected by the game's time scale. A
// source stops, one-shots included, when it is disabled, its object deactivated or destroyed.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    // Silences the source; its voices keep their time.
    bool mute = false;
    // Play the clip whenever the source becomes enabled and active.
    bool playOnAwake = true;
    // nullptr: straight to the listener.
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    // Playback speed; clamped to 0.1..3.
    void SetPitch(float pitch);
    float panStereo() const { return panStereo_; }
    // -1 left .. 1 right; clamped.
    void SetPanStereo(float pan);

    // Plays `clip` from its start on the main voice, replacing what that voice played. Nothing
    // without a clip; a warning on a source that is not active and enabled.
    void Play();
    // Plays `clip` once at volume × volumeScale, overlapping whatever the source plays.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // Whether the main voice or a one-shot plays (and is not paused).
    bool isPlaying() const;
    // Seconds into the main voice's clip; 0 when it does not play.
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay() const;

    float volume_ = 1;
    float pitch_ = 1;
    float panStereo_ = 0;
};

} // namespace Engine
