#pragma once

#include "engine/resources/Asset.h"

#include <cstdint>
#include <memory>

namespace Engine {

// How a voice starts sounding.
struct VoiceStart {
    float pitch = 1;
    bool loop = false;
    float gain = 1; // linear, already the product of source, groups and listener
    float pan = 0;  // -1 left .. 1 right
    bool paused = false;
};

// Where voices are heard. The audio system keeps every voice's time itself (from the frame's
// real time), the same for every backend; a backend only makes the sound.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts sounding the clip; answers a handle for the calls below, or 0 when nothing sounds.
    virtual uint64_t Start(const std::shared_ptr<AudioClip>& clip, const VoiceStart& start) = 0;
    // Set every frame while the voice plays.
    virtual void SetGainAndPan(uint64_t voice, float gain, float pan) = 0;
    virtual void SetPaused(uint64_t voice, bool paused) = 0;
    // Silences the voice at once.
    virtual void Stop(uint64_t voice) = 0;
    // The voice's time is over: the sound already under way may finish, then its output is freed.
    virtual void Finish(uint64_t voice) = 0;
};

} // namespace Engine
