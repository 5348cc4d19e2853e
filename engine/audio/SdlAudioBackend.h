#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace Engine {

// The audio device through SDL2_mixer. Clips are decoded whole (WAV, OGG) on first play and
// kept on the clip (AudioClip::decoded) while this backend lives; each voice sounds on a mixer
// channel of its own, and a voice with a pitch other than 1 plays a resampled copy.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default audio device; nullptr, with an error logged, when there is none.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    uint64_t Start(const std::shared_ptr<AudioClip>& clip, const VoiceStart& start) override;
    void SetGainAndPan(uint64_t voice, float gain, float pan) override;
    void SetPaused(uint64_t voice, bool paused) override;
    void Stop(uint64_t voice) override;
    void Finish(uint64_t voice) override;

private:
    struct Channel;
    SdlAudioBackend(int frequency, int deviceChannels);
    Mix_Chunk* Decode(const std::shared_ptr<AudioClip>& clip);
    int FreeChannel();
    void Apply(int channel, float gain, float pan);

    int frequency_;
    int deviceChannels_;
    std::vector<Channel> channels_;
    std::map<uint64_t, int> voices_; // voice handle → channel
    uint64_t nextVoice_ = 1;
    std::vector<std::weak_ptr<AudioClip>> decodedClips_;
};

} // namespace Engine
