/*
 * Keeps the list of playing voices, advances their time and passes their sound to a backend. Play
 * adds a voice; Stop, a replacing Play or reaching the clip's end in BeginFrame removes it.
 * EndFrame then sends the current gain and pan of each voice that has an output. Voices hold plain
 * pointers to their sources, so a source must stop its voices before it is destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioSystem::AudioSystem() : runtime_(&Runtime::Current()), backend_(std::make_unique<NullAudioBackend>()) {
    runtime_->AddSystem(this);
}

AudioSystem::~AudioSystem() {
    // Stops the voices' outputs while the backend that issued their handles still exists.
    SetBackend(nullptr);
    runtime_->RemoveSystem(this);
}

AudioSystem& AudioSystem::Current() {
    return Runtime::Current().Local<AudioSystem>();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Handles mean something only to the backend that gave them out, so they are stopped and
    // zeroed before it is replaced. The voices stay in the list and keep advancing without output.
    for (Voice& voice : voices_) {
        if (voice.output) {
            backend_->Stop(voice.output);
            voice.output = 0;
        }
    }
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioSystem::SetListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::SetListenerPaused(bool paused) {
    listenerPaused_ = paused;
    for (Voice& voice : voices_) {
        if (voice.output) {
            // Combines both pauses, so resuming the listener leaves a voice paused by its own
            // source silent.
            backend_->SetPaused(voice.output, voice.paused || listenerPaused_);
        }
    }
}

float AudioSystem::GainOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    if (source.mute) {
        return 0.0f;
    }
    float gain = source.volume() * voice.volumeScale * listenerVolume_;
    if (source.outputAudioMixerGroup) {
        gain *= source.outputAudioMixerGroup->EffectiveGain();
    }
    return gain;
}

void AudioSystem::Play(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale,
                       bool oneShot) {
    if (!oneShot) {
        // Only the main voice is replaced; one-shots already under way go on.
        StopVoices(source, true);
    }
    // Loop and pitch are copied here, so later changes on the source affect only voices started
    // afterwards. A one-shot never loops, even on a looping source.
    Voice voice{&source, std::move(clip), oneShot, !oneShot && source.loop, source.pitch(), volumeScale};
    voice.output = backend_->Start(
        voice.clip, VoiceStart{voice.pitch, voice.loop, GainOf(voice), source.panStereo(), listenerPaused_});
    voices_.push_back(std::move(voice));
}

void AudioSystem::StopVoices(const AudioSource& source, bool mainOnly) {
    // The predicate also stops the output of each voice it removes, since the handle is lost with
    // the voice.
    std::erase_if(voices_, [&](const Voice& voice) {
        if (voice.source != &source || (mainOnly && voice.oneShot)) {
            return false;
        }
        if (voice.output) {
            backend_->Stop(voice.output);
        }
        return true;
    });
}

void AudioSystem::Stop(const AudioSource& source) {
    StopVoices(source, false);
}

// Reaches the source's one-shots as well as its main voice, but only voices that exist now: one
// started later begins unpaused.
void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    for (Voice& voice : voices_) {
        if (voice.source == &source && voice.paused != paused) {
            voice.paused = paused;
            if (voice.output) {
                backend_->SetPaused(voice.output, paused || listenerPaused_);
            }
        }
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& voice) { return voice.source == &source && !voice.paused; });
}

float AudioSystem::MainVoiceTime(const AudioSource& source) const {
    for (const Voice& voice : voices_) {
        if (voice.source == &source && !voice.oneShot) {
            return static_cast<float>(voice.position);
        }
    }
    return 0.0f;
}

void AudioSystem::BeginFrame() {
    // Voices neither advance nor end while the listener is paused.
    if (listenerPaused_) {
        return;
    }
    double delta = runtime_->timer().unscaledDeltaTime();
    std::erase_if(voices_, [&](Voice& voice) {
        if (voice.paused) {
            return false;
        }
        double length = voice.clip->length();
        voice.position += delta * voice.pitch;
        if (voice.loop) {
            // Keeps the overshoot so the loop stays in time: in a 2 s clip, 1.95 s plus a 0.1 s
            // step gives 0.05 s. A clip of zero length stays at 0, avoiding fmod by zero.
            voice.position = length > 0 ? std::fmod(voice.position, length) : 0.0;
            return false;
        }
        // A little slack for the sum of many frame times.
        if (voice.position + 1e-6 < length) {
            return false;
        }
        // Finish rather than Stop, so that sound already under way is not cut off when the counted
        // time ends slightly earlier.
        if (voice.output) {
            backend_->Finish(voice.output);
        }
        return true;
    });
}

void AudioSystem::EndFrame() {
    // Gains are recomputed each frame, so changes to mute, volume, mixer groups or listener volume
    // reach voices already playing.
    for (const Voice& voice : voices_) {
        if (voice.output) {
            backend_->SetGainAndPan(voice.output, GainOf(voice), voice.source->panStereo());
        }
    }
}

} // namespace Engine
