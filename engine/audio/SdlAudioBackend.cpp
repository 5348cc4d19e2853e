/*
 * Turns voice handles into sounding mixer channels and keeps its own record of each channel in
 * step with SDL2_mixer. Start decodes the clip if needed, resamples it for another pitch, takes a
 * free channel, sets volume and balance, plays, and then records the handle; later calls look the
 * channel up by that handle and ignore an unknown one. An index in channels_ is also the mixer's
 * channel number, so both sides must always have the same count. Sample memory has to outlive its
 * playback, which decides the order of steps when stopping, reusing channels and shutting down.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

constexpr int kInitialChannels = 32;

// A clip decoded to the device's format; a null chunk marks a file that could not be decoded.
struct DecodedClip {
    Mix_Chunk* chunk = nullptr;
    DecodedClip() = default;
    DecodedClip(const DecodedClip&) = delete;
    DecodedClip& operator=(const DecodedClip&) = delete;
    ~DecodedClip() {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
};

// A copy of a decoded clip played at another speed.
struct PitchedChunk {
    // The chunk points into this buffer, so it must not be resized once the chunk exists. The
    // destructor frees the chunk before this member goes.
    std::vector<int16_t> samples;
    Mix_Chunk* chunk = nullptr;
    PitchedChunk() = default;
    PitchedChunk(const PitchedChunk&) = delete;
    PitchedChunk& operator=(const PitchedChunk&) = delete;
    ~PitchedChunk() {
        if (chunk) {
            Mix_FreeChunk(chunk); // frees the header only; the samples are ours
        }
    }
};

// Linear resampling of interleaved 16-bit frames, `pitch` times faster.
std::unique_ptr<PitchedChunk> Resample(const Mix_Chunk& source, int deviceChannels, float pitch) {
    const auto* in = reinterpret_cast<const int16_t*>(source.abuf);
    // A frame is one sample for each device channel: with stereo, 400 bytes make 100 frames.
    size_t frames = source.alen / (sizeof(int16_t) * static_cast<size_t>(deviceChannels));
    if (frames == 0) {
        return nullptr;
    }
    auto pitched = std::make_unique<PitchedChunk>();
    // Counts the output positions that fall within the source, both ends included. 5 frames at
    // pitch 2 give 4 / 2 + 1 = 3, read at 0, 2 and 4; 3 frames at pitch 0.5 give 5, read at 0,
    // 0.5, 1, 1.5 and 2.
    size_t outFrames = static_cast<size_t>(static_cast<double>(frames - 1) / pitch) + 1;
    pitched->samples.resize(outFrames * static_cast<size_t>(deviceChannels));
    for (size_t i = 0; i < outFrames; ++i) {
        double at = static_cast<double>(i) * pitch;
        size_t first = std::min(static_cast<size_t>(at), frames - 1);
        // The last frame has no successor, so it is blended with itself instead of reading past
        // the end.
        size_t second = std::min(first + 1, frames - 1);
        double fraction = at - static_cast<double>(first);
        for (int c = 0; c < deviceChannels; ++c) {
            double a = in[first * static_cast<size_t>(deviceChannels) + static_cast<size_t>(c)];
            double b = in[second * static_cast<size_t>(deviceChannels) + static_cast<size_t>(c)];
            pitched->samples[i * static_cast<size_t>(deviceChannels) + static_cast<size_t>(c)] =
                static_cast<int16_t>(std::lround(a + (b - a) * fraction));
        }
    }
    // The mixer takes no copy here; it plays straight from `samples`.
    pitched->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pitched->samples.data()),
                                       static_cast<Uint32>(pitched->samples.size() * sizeof(int16_t)));
    return pitched->chunk ? std::move(pitched) : nullptr;
}

} // namespace

struct SdlAudioBackend::Channel {
    uint64_t voice = 0; // 0: free, or still sounding out a finished voice
    std::unique_ptr<PitchedChunk> pitched;
    // -1 lies outside the real ranges (volume 0 to 128, sides 0 to 255), so the first Apply on a
    // fresh channel always reaches the mixer.
    int volume = -1;
    int left = -1, right = -1;
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("The audio device could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // 16-bit samples always: the resampling relies on it.
    if (Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        Log::Error(std::string("The audio device could not be opened: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may have chosen another frequency or channel count than asked for; lengths and
    // resampling must use the real ones.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kInitialChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(frequency, channels));
}

SdlAudioBackend::SdlAudioBackend(int frequency, int deviceChannels)
    : frequency_(frequency), deviceChannels_(deviceChannels), channels_(kInitialChannels) {}

// Channels are halted before their resampled copies go. Clips can outlive the backend, so their
// decoded data is dropped here, while the mixer is still open; a later backend then decodes them
// afresh for its own device format.
SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    channels_.clear();
    for (auto& weak : decodedClips_) {
        if (auto clip = weak.lock()) {
            clip->decoded.reset();
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Gives the clip's chunk in device format, or null when decoding failed. A failure is kept on the
// clip too, as a DecodedClip without a chunk, so the file is tried and the error logged once while
// this backend lives.
Mix_Chunk* SdlAudioBackend::Decode(const std::shared_ptr<AudioClip>& clip) {
    if (!clip->decoded) {
        auto decoded = std::make_shared<DecodedClip>();
        decoded->chunk = Mix_LoadWAV(clip->file().string().c_str());
        if (!decoded->chunk) {
            Log::Error("The sound " + clip->file().string() + " could not be decoded: " + Mix_GetError());
        } else if (clip->length() <= 0) {
            // Fills in a length only where the clip has none: 176400 bytes of 16-bit stereo at
            // 44100 Hz are 44100 frames, so 1 second.
            auto frameBytes = static_cast<float>(sizeof(int16_t) * static_cast<size_t>(deviceChannels_));
            clip->SetLength(static_cast<float>(decoded->chunk->alen) / frameBytes /
                            static_cast<float>(frequency_));
        }
        clip->decoded = decoded;
        // The list holds weak references for the destructor; pruning here keeps it from growing
        // with clips long gone.
        std::erase_if(decodedClips_, [](const auto& weak) { return weak.expired(); });
        decodedClips_.push_back(clip);
    }
    return std::static_pointer_cast<DecodedClip>(clip->decoded)->chunk;
}

// A channel is free when no voice owns it and it has gone quiet; a paused one still counts as
// playing. When none is free the count doubles, so with 32 taken it becomes 64 and channel 32 is
// returned. Growing may move channels_, which invalidates references into it.
int SdlAudioBackend::FreeChannel() {
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].voice == 0 && !Mix_Playing(static_cast<int>(i))) {
            channels_[i].pitched.reset();
            return static_cast<int>(i);
        }
    }
    size_t count = channels_.size();
    Mix_AllocateChannels(static_cast<int>(count * 2));
    channels_.resize(count * 2);
    return static_cast<int>(count);
}

void SdlAudioBackend::Apply(int channel, float gain, float pan) {
    Channel& state = channels_[static_cast<size_t>(channel)];
    // Gain is held to 0 to 1 and scaled to the mixer's 128 steps, so 0.5 becomes 64.
    int volume = static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (volume != state.volume) {
        Mix_Volume(channel, volume);
        state.volume = volume;
    }
    // Balance: the far side fades out as the sound moves over.
    int left = static_cast<int>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    int right = static_cast<int>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    if (left != state.left || right != state.right) {
        Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
        state.left = left;
        state.right = right;
    }
}

// Returns the new voice's handle, or 0 when the clip cannot be decoded, resampled or played.
// Handles count up from 1, so a 0 passed to the other methods matches no voice.
uint64_t SdlAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, const VoiceStart& start) {
    Mix_Chunk* chunk = Decode(clip);
    if (!chunk) {
        return 0;
    }
    std::unique_ptr<PitchedChunk> pitched;
    // A pitch within a thousandth of 1 plays the shared decoded chunk, sparing a copy.
    if (std::abs(start.pitch - 1.0f) > 1e-3f) {
        pitched = Resample(*chunk, deviceChannels_, start.pitch);
        if (!pitched) {
            return 0;
        }
        chunk = pitched->chunk;
    }
    int channel = FreeChannel();
    // Taken after FreeChannel, which may have moved the vector.
    Channel& state = channels_[static_cast<size_t>(channel)];
    // A channel forgets its panning when it ends; set everything afresh before it sounds.
    state = Channel{};
    Apply(channel, start.gain, start.pan);
    if (Mix_PlayChannel(channel, chunk, start.loop ? -1 : 0) < 0) {
        Log::Error("The sound " + clip->file().string() + " could not be played: " + Mix_GetError());
        return 0;
    }
    // Pausing affects a playing channel only, so it has to follow the play call.
    if (start.paused) {
        Mix_Pause(channel);
    }
    // Recorded only after playing succeeded; until then voice is 0 and a failed start leaves the
    // channel free.
    state.voice = nextVoice_++;
    state.pitched = std::move(pitched);
    voices_[state.voice] = channel;
    return state.voice;
}

void SdlAudioBackend::SetGainAndPan(uint64_t voice, float gain, float pan) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        Apply(it->second, gain, pan);
    }
}

void SdlAudioBackend::SetPaused(uint64_t voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        paused ? Mix_Pause(it->second) : Mix_Resume(it->second);
    }
}

void SdlAudioBackend::Stop(uint64_t voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        // Halted first, because resetting the record frees the resampled samples the mixer may be
        // reading.
        Mix_HaltChannel(it->second);
        channels_[static_cast<size_t>(it->second)] = Channel{};
        voices_.erase(it);
    }
}

void SdlAudioBackend::Finish(uint64_t voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        // The channel stays taken (with its resampled copy) until it has played out.
        channels_[static_cast<size_t>(it->second)].voice = 0;
        voices_.erase(it);
    }
}

} // namespace Engine
