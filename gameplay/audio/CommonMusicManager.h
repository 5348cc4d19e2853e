#pragma once

#include "core/managers/Manager.h"
#include "engine/object/EngineObject.h"

namespace Engine {
class AudioSource;
}

namespace Common::Audio {

// Fades the music of the audio source on its object up to `maxVolume` or down to silence over
// `volumeChangeDuration` seconds of real time, starting the source when it becomes audible and
// stopping it when it falls silent. Silent at start.
class MusicManager : public Common::Managers::Manager {
public:
    float maxVolume = 0.234f;
    float volumeChangeDuration = 2.5f;

    // Ramps from the previous target volume to `maxVolume`.
    void Play();
    // Ramps from the previous target volume to 0.
    void Stop();
    bool IsPlaying() const;

protected:
    void Init() override;
    void Update() override;

private:
    void RampTo(float volume);

    Engine::Ref<Engine::AudioSource> source;
    float volumeChangeStartTime = 0;
    float lastTargetVolume = 0;
    float targetVolume = 0;
};

} // namespace Common::Audio
