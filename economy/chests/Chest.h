#pragma once

#include "engine/resources/Asset.h"

namespace Chests {

// A chest data asset; its asset name names it in settings and analytics.
class Chest : public Engine::Asset {
public:
    using Engine::Asset::Asset;
};

} // namespace Chests
