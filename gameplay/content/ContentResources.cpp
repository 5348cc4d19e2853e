/*
 * Turns the resource paths of content entries into loaded assets. A missing asset is logged as a
 * warning naming the owner and does not refuse the entry, so the caller works with whatever could
 * be loaded.
 */
#include "gameplay/content/ContentResources.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "gameplay/content/AudioClipsChanger.h"

namespace Content {

std::shared_ptr<AudioClipsChanger> MakeClipsChanger(const std::vector<ClipOverrideData>& overrides,
                                                    const std::string& name, const std::string& owner) {
    if (overrides.empty()) {
        return nullptr;
    }
    auto changer = std::make_shared<AudioClipsChanger>(name + " clips");
    for (const ClipOverrideData& clip : overrides) {
        auto audioClip = Engine::Resources::Load<Engine::AudioClip>(clip.audioClip);
        if (!audioClip) {
            Engine::Log::Warning(owner + " has no clip at " + clip.audioClip);
            continue;
        }
        changer->clipsToChange.push_back({clip.audioClipName, std::move(audioClip)});
    }
    // If every listed clip was missing, this is a changer with no clips; null is returned only
    // when no overrides were listed.
    return changer;
}

std::shared_ptr<Engine::Sprite> LoadPicture(const std::string& path, const std::string& owner) {
    if (path.empty()) {
        return nullptr;
    }
    auto sprite = Engine::Resources::Load<Engine::Sprite>(path);
    if (!sprite) {
        Engine::Log::Warning(owner + " has no picture at " + path);
    }
    return sprite;
}

} // namespace Content
