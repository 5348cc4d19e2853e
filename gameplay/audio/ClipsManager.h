#pragma once

#include "core/managers/Manager.h"
#include "engine/resources/Asset.h"
#include "gameplay/audio/GameSound.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Common::Audio {

// A cache of the clips of the built-in resource folder "Audio/", by clip name. It loads the whole
// folder at start (the default) or each clip when first asked for; nothing is ever removed.
class ClipsManager : public Common::Managers::Manager {
public:
    bool loadAllClipsOnInit = true;

    // The clip of that name, loading it first when the folder was not preloaded; nullptr (with a
    // warning) when there is none.
    std::shared_ptr<Engine::AudioClip> GetClipFor(const std::string& name);
    // The clip named after the value in lower case (WALK: "walk").
    std::shared_ptr<Engine::AudioClip> GetClipFor(Gameplay::Audio::GameSound sound);
    // Caches every clip of the folder under its name.
    void LoadAudioClips();
    // Loads "Audio/" + name into the cache; nullptr when there is no such clip.
    std::shared_ptr<Engine::AudioClip> AddAudioClip(const std::string& name);

protected:
    void Init() override;

private:
    std::unordered_map<std::string, std::shared_ptr<Engine::AudioClip>> pairs;
};

} // namespace Common::Audio
