#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/runtime/Runtime.h"

#include <memory>
#include <vector>

namespace Engine {

class AudioSource;

// The runtime's audio (one per runtime, Runtime::Local): the voices that audio sources play,
// their time, and their output through the current backend, the null backend until the
// application installs another. Voices advance at the start of each frame by the frame's real
// time (Time::unscaledDeltaTime), so sounds go on while the game's time scale is 0; gains and
// pans reach the backend at the end of each frame.
class AudioSystem : public FrameSystem {
public:
    AudioSystem();
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Current();

    // nullptr: the null backend. Voices already playing keep their time but are no longer heard.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);
    bool listenerPaused() const { return listenerPaused_; }
    // While paused no voice advances or sounds.
    void SetListenerPaused(bool paused);

    // --- used by AudioSource ---
    // The main voice replaces the source's previous one; one-shots overlap.
    void Play(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale, bool oneShot);
    void Stop(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    bool IsPlaying(const AudioSource& source) const;
    // Seconds into the clip of the source's main voice; 0 without one.
    float MainVoiceTime(const AudioSource& source) const;

    void BeginFrame() override;
    void EndFrame() override;

private:
    struct Voice {
        const AudioSource* source;
        std::shared_ptr<AudioClip> clip;
        bool oneShot;
        bool loop;
        float pitch;
        float volumeScale;
        double position = 0; // seconds into the clip
        bool paused = false;
        uint64_t output = 0; // the backend's handle; 0: not heard
    };
    float GainOf(const Voice& voice) const;
    void StopVoices(const AudioSource& source, bool mainOnly);

    Runtime* runtime_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;
};

} // namespace Engine
