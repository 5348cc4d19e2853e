#pragma once

#include "engine/resources/Asset.h"

#include <string>

namespace Engine {

class AudioMixer;

// Linear gain of a level in decibels: 10^(dB/20); -80 dB and below is silence.
float DecibelsToGain(float decibels);

// One bus of an audio mixer. Groups form a tree below the mixer's master group; a sound routed
// to a group is scaled by the volume of the group and of every group above it. Owned by its
// mixer: a shared pointer to a group keeps the whole mixer alive.
class AudioMixerGroup : public Asset {
public:
    AudioMixer& audioMixer() const { return *mixer_; }
    // The group above this one; nullptr for the master group.
    AudioMixerGroup* parent() const { return parent_; }
    // Names from the master group down, joined with '/' ("Master/Music").
    const std::string& path() const { return path_; }
    // The group's own level in decibels (its asset value, or what an exposed parameter set).
    float volumeDecibels() const { return volume_; }
    // Product of the linear gains from the master group down to this group.
    float EffectiveGain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(std::string name, AudioMixer& mixer, AudioMixerGroup* parent, float volumeDecibels);

    AudioMixer* mixer_;
    AudioMixerGroup* parent_;
    std::string path_;
    float defaultVolume_;
    float volume_;
};

} // namespace Engine
