#pragma once

#include "engine/resources/Asset.h"

#include <memory>
#include <string>
#include <vector>

// A clip by the name that sounds are played by.
struct StringToAudioClip {
    std::string audioClipName;
    std::shared_ptr<Engine::AudioClip> audioClip;
};

// Clip overrides by name that the sound service applies when an arena or a weapon carrying
// them is selected.
class AudioClipsChanger : public Engine::Asset {
public:
    using Engine::Asset::Asset;

    std::vector<StringToAudioClip> clipsToChange;
};
