#pragma once

#include "engine/resources/Asset.h"
#include "gameplay/audio/AudioManager.h"

#include <vector>

// Clip overrides by name that the sound service applies when an arena or a weapon carrying
// them is selected.
class AudioClipsChanger : public Engine::Asset {
public:
    using Engine::Asset::Asset;

    std::vector<AudioManager::StringToAudioClip> clipsToChange;
};
