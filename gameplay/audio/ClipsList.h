/*
 * Stores audio clips as an asset, each paired with an integer weight; the list holds data only and
 * makes no choice itself.
 */
#pragma once

#include "engine/resources/Asset.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Gameplay::Audio {

// A weighted playlist.
class ClipsList : public Engine::Asset {
public:
    struct ClipWithWeight {
        std::shared_ptr<Engine::AudioClip> clip;
        int32_t weight = 0;
    };

    using Asset::Asset;

    std::vector<ClipWithWeight> audioClips;
};

} // namespace Gameplay::Audio
