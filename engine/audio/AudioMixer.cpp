/*
 * Turns a JSON definition into a tree of mixer groups and lets exposed parameters change group
 * volumes by name. LoadMixer, registered with Resources, passes the parsed JSON to FromJson, which
 * builds the groups in list order and then binds parameters to them. The mixer owns its groups;
 * parent links and the parameter map are plain pointers to them. SetFloat, GetFloat and ClearFloat
 * reach a group's volume through Exposed.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {
namespace {

// Answers nullptr both when there is no JSON and when it describes no valid mixer; for the latter,
// the reason given by FromJson is logged here.
std::shared_ptr<AudioMixer> LoadMixer(const std::string& path) {
    auto definition = Resources::LoadJson(path);
    if (!definition) {
        return nullptr;
    }
    // The mixer is named after the last path segment: "Audio/Mixers/Mixer" gives "Mixer", and a
    // path without a slash is used whole.
    size_t slash = path.find_last_of('/');
    std::string error;
    auto mixer =
        AudioMixer::FromJson(slash == std::string::npos ? path : path.substr(slash + 1), *definition, error);
    if (!mixer) {
        Log::Error("The audio mixer " + path + " is invalid: " + error);
    }
    return mixer;
}

// Mixers load from the data folder once anything uses this class.
[[maybe_unused]] const bool loaderRegistered = [] {
    Resources::RegisterLoader<AudioMixer>(LoadMixer);
    return true;
}();

// The text at `key`, empty when missing (find() on a value that is not an object finds nothing).
std::string Text(const nlohmann::ordered_json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

AudioMixer::~AudioMixer() = default;

std::shared_ptr<AudioMixer> AudioMixer::FromJson(std::string name, const nlohmann::ordered_json& definition,
                                                 std::string& error) {
    auto groups = definition.find("groups");
    if (groups == definition.end() || !groups->is_array() || groups->empty()) {
        error = "it has no groups";
        return nullptr;
    }
    // The constructor is private, so make_shared could not call it. Each error return below drops
    // this pointer and with it the groups built so far.
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(std::move(name)));
    std::map<std::string, AudioMixerGroup*> byName;
    for (const auto& group : *groups) {
        std::string groupName = Text(group, "name");
        std::string parentName = Text(group, "parent");
        auto volume = group.find("volume");
        if (groupName.empty() || byName.contains(groupName)) {
            error = "a group has no name or a name used before";
            return nullptr;
        }
        AudioMixerGroup* parent = nullptr;
        // The two sides agree for a first group without a parent (both true) and for a later group
        // with one (both false); either mismatch is an error.
        if (mixer->groups_.empty() != parentName.empty()) {
            error = "the first group, and only it, must have no parent (group " + groupName + ")";
            return nullptr;
        }
        if (!parentName.empty()) {
            // byName holds only the groups read so far, so a parent precedes its children. That
            // rules out cycles and means the parent's path is complete when the child's is built
            // from it.
            auto it = byName.find(parentName);
            if (it == byName.end()) {
                error = "the parent " + parentName + " of group " + groupName + " is not listed before it";
                return nullptr;
            }
            parent = it->second;
        }
        if (volume != group.end() && !volume->is_number()) {
            error = "the volume of group " + groupName + " is not a number";
            return nullptr;
        }
        float decibels = volume == group.end() ? 0.0f : volume->get<float>();
        mixer->groups_.emplace_back(new AudioMixerGroup(groupName, *mixer, parent, decibels));
        byName[groupName] = mixer->groups_.back().get();
    }
    auto parameters = definition.find("exposedParameters");
    if (parameters != definition.end()) {
        if (!parameters->is_array()) {
            error = "exposedParameters is not a list";
            return nullptr;
        }
        for (const auto& parameter : *parameters) {
            std::string parameterName = Text(parameter, "name");
            std::string groupName = Text(parameter, "group");
            auto group = byName.find(groupName);
            // A missing group name fails this lookup too, because byName never holds an empty
            // name.
            if (parameterName.empty() || mixer->exposed_.contains(parameterName) || group == byName.end()) {
                error = "the exposed parameter '" + parameterName + "' needs a new name and a listed group";
                return nullptr;
            }
            mixer->exposed_[parameterName] = group->second;
        }
    }
    return mixer;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const std::string& subPath) {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (auto& group : groups_) {
        // A case-sensitive substring test: "Music" matches "Master/Music" and also the groups
        // below it, and an empty subPath matches every group.
        if (group->path().find(subPath) != std::string::npos) {
            // Shares ownership of the mixer, so the group lives as long as it is held.
            found.emplace_back(shared_from_this(), group.get());
        }
    }
    return found;
}

AudioMixerGroup* AudioMixer::Exposed(const std::string& name) const {
    auto it = exposed_.find(name);
    return it == exposed_.end() ? nullptr : it->second;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    AudioMixerGroup* group = Exposed(name);
    if (group) {
        // Stored on the group without clamping, so two parameters exposed on the same group read
        // and change one shared level.
        group->volume_ = value;
    }
    return group != nullptr;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    AudioMixerGroup* group = Exposed(name);
    if (group) {
        value = group->volume_;
    }
    return group != nullptr;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    AudioMixerGroup* group = Exposed(name);
    if (group) {
        group->volume_ = group->defaultVolume_;
    }
    return group != nullptr;
}

} // namespace Engine
