#pragma once

#include "engine/resources/Asset.h"

// The configuration data asset of one arena.
class ArenaConfig : public Engine::Asset {
public:
    using Engine::Asset::Asset;
};
