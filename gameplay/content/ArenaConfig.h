#pragma once

#include "engine/resources/Asset.h"

#include <memory>

class AudioClipsChanger;

// The configuration data asset of one arena.
class ArenaConfig : public Engine::Asset {
public:
    using Engine::Asset::Asset;

    // Clip overrides applied over the restored defaults whenever this arena is selected; may be
    // empty.
    std::shared_ptr<AudioClipsChanger> arenaClipsChanger;
};
