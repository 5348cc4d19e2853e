/*
 * Converts decibel levels to linear gains and multiplies them along a group's parent links.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace Engine {

float DecibelsToGain(float decibels) {
    return decibels <= -80.0f ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixer& mixer, AudioMixerGroup* parent,
                                 float volumeDecibels)
    : Asset(name), mixer_(&mixer), parent_(parent), path_(parent ? parent->path_ + "/" + name : name),
      defaultVolume_(volumeDecibels), volume_(volumeDecibels) {}

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    // With two groups in the chain at -20 dB each, the result is 0.1 × 0.1 = 0.01; one silent
    // group makes it 0.
    for (const AudioMixerGroup* group = this; group; group = group->parent_) {
        gain *= DecibelsToGain(group->volume_);
    }
    return gain;
}

} // namespace Engine
