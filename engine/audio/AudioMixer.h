#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/resources/Asset.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Engine {

// A mixer asset: a tree of groups below a master group, and exposed parameters, each a name
// bound to one group's volume in decibels. Loaded as a data asset from JSON
// (Resources::Load<AudioMixer>("Audio/Mixers/Mixer") reads data/Audio/Mixers/Mixer.json):
//   {"groups": [{"name": "Master", "volume": 0}, {"name": "Music", "parent": "Master"}, ...],
//    "exposedParameters": [{"name": "mainVolume", "group": "Master"}]}
// The first group is the master and has no parent; every other group names a parent listed
// before it. "volume" is the group's level in decibels (0 when left out) and the default of
// any parameter exposed on it.
class AudioMixer : public Asset, public std::enable_shared_from_this<AudioMixer> {
public:
    ~AudioMixer() override;

    // The mixer described by `definition`; nullptr with `error` set when it is not a valid one.
    static std::shared_ptr<AudioMixer> FromJson(std::string name, const nlohmann::ordered_json& definition,
                                                std::string& error);

    // The groups whose path ("Master/Music") contains `subPath`, in definition order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(const std::string& subPath);

    // Exposed parameters in decibels. Each answers false (and changes nothing) for a name that
    // is not exposed. ClearFloat returns the parameter to the group's asset value.
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;
    bool ClearFloat(const std::string& name);

private:
    explicit AudioMixer(std::string name) : Asset(std::move(name)) {}
    AudioMixerGroup* Exposed(const std::string& name) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, AudioMixerGroup*> exposed_;
};

} // namespace Engine
