/*
 * Finds audio clips by name in a map filled either by one folder load at start or clip by clip on
 * request. Both lookups end in the string overload, which decides whether a miss may still go to
 * the resources.
 */
#include "gameplay/audio/ClipsManager.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>

namespace Common::Audio {

void ClipsManager::Init() {
    if (loadAllClipsOnInit) {
        LoadAudioClips();
    }
}

void ClipsManager::LoadAudioClips() {
    auto clips = Engine::Resources::LoadAll<Engine::AudioClip>("Audio");
    if (clips.empty()) {
        Engine::Log::Warning("The audio resource folder Audio/ holds no clips");
    }
    for (auto& clip : clips) {
        // The name is read before the pointer is moved out. Of two clips sharing a name, the later
        // one stays.
        pairs[clip->GetName()] = std::move(clip);
    }
}

std::shared_ptr<Engine::AudioClip> ClipsManager::GetClipFor(const std::string& name) {
    std::shared_ptr<Engine::AudioClip> clip;
    if (auto found = pairs.find(name); found != pairs.end()) {
        clip = found->second;
    } else if (!loadAllClipsOnInit) {
        // After a preload a miss is final. In on-demand mode failures are not cached, so each
        // request for an absent name tries to load again.
        clip = AddAudioClip(name);
    }
    if (!clip) {
        Engine::Log::Warning("Can't find sound " + name);
    }
    return clip;
}

std::shared_ptr<Engine::AudioClip> ClipsManager::GetClipFor(Gameplay::Audio::GameSound sound) {
    std::string name = Gameplay::Audio::ToString(sound);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return GetClipFor(name);
}

std::shared_ptr<Engine::AudioClip> ClipsManager::AddAudioClip(const std::string& name) {
    auto clip = Engine::Resources::Load<Engine::AudioClip>("Audio/" + name);
    if (clip) {
        pairs[name] = clip;
    }
    return clip;
}

} // namespace Common::Audio
