#pragma once

#include "engine/resources/Asset.h"

// A data asset kind without fields or behaviour, kept for content that names it; nothing in the
// game uses it.
class DropBehaviour : public Engine::Asset {
public:
    using Engine::Asset::Asset;
};
