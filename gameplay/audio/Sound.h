#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/resources/Asset.h"

#include <cstdint>
#include <memory>

namespace Engine {
class AudioSource;
class Transform;
} // namespace Engine

namespace Common::Managers::Audio {

// A self-contained sound: a clip, the mixer group it plays through, where its volume and stereo
// pan come from, and a pitch with an optional random spread. Played on a pooled source of the
// sounds manager.
class Sound {
public:
    enum class EVolumeFrom : int32_t { POSITION = 0, MANUAL = 1 };
    enum class EPanStereoFrom : int32_t { POSITION = 0, MANUAL = 1 };

    // Display state in the editor only.
    bool editorFolded = true;
    std::shared_ptr<Engine::AudioClip> clip;
    std::shared_ptr<Engine::AudioMixerGroup> mixerGroup;
    EVolumeFrom volumeFrom = EVolumeFrom::MANUAL;
    float volume = 1;
    // POSITION volume: silent at this distance from the camera and beyond.
    float maxDistance = 150;
    EPanStereoFrom panStereoFrom = EPanStereoFrom::MANUAL;
    float panStereo = 0.5f;
    float pitch = 1;
    // Total width of the random pitch spread around `pitch`.
    float randomizePitch = 0;
    static constexpr float PAN_STEREO_FROM_POSITION_FACTOR = 0.5f;

    // Plays the description through the sounds manager. With a parent, the POSITION modes derive
    // volume and pan from the parent as seen by the main camera and keep them in the description;
    // without a main camera they warn and keep the values they have.
    void Play(Engine::Transform* parent = nullptr);
    // Copies clip, pan, mixer group, volume and the (randomised) pitch onto the source.
    void ApplyConfigToSource(Engine::AudioSource& source) const;
};

} // namespace Common::Managers::Audio
