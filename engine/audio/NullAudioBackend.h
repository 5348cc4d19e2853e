#pragma once

#include "engine/audio/AudioBackend.h"

namespace Engine {

// The backend of headless runs and tests: nothing is heard, voices still keep their time.
class NullAudioBackend : public AudioBackend {
public:
    uint64_t Start(const std::shared_ptr<AudioClip>&, const VoiceStart&) override { return 0; }
    void SetGainAndPan(uint64_t, float, float) override {}
    void SetPaused(uint64_t, bool) override {}
    void Stop(uint64_t) override {}
    void Finish(uint64_t) override {}
};

} // namespace Engine
