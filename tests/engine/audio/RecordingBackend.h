/*
 * Stands in for real audio output by keeping one entry per started voice, which a test reads back
 * from the public map. Start makes the entry and the other calls change it in place, so they need
 * a handle that Start returned: at() throws std::out_of_range for an unknown one.
 */
#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <set>

namespace Testing {

// A backend that hears nothing and remembers what it was told, per voice handle.
class RecordingBackend : public Engine::AudioBackend {
public:
    struct Voice {
        Engine::VoiceStart start;
        float gain = -1, pan = 0;
        bool paused = false, stopped = false, finished = false;
    };
    std::map<uint64_t, Voice> voices;

    uint64_t Start(const std::shared_ptr<Engine::AudioClip>&, const Engine::VoiceStart& start) override {
        // No method erases an entry, so size plus one is a fresh handle; the first is 1 and 0 is
        // not handed out.
        uint64_t handle = voices.size() + 1;
        voices[handle] = Voice{start, start.gain, start.pan, start.paused};
        return handle;
    }
    void SetGainAndPan(uint64_t voice, float gain, float pan) override {
        voices.at(voice).gain = gain;
        voices.at(voice).pan = pan;
    }
    void SetPaused(uint64_t voice, bool paused) override { voices.at(voice).paused = paused; }
    void Stop(uint64_t voice) override { voices.at(voice).stopped = true; }
    void Finish(uint64_t voice) override { voices.at(voice).finished = true; }
};

} // namespace Testing
