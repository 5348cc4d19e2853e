#pragma once

#include "engine/resources/Asset.h"

namespace Gameplay::Game {

// The shared data asset that says which arena the next match is played in.
class GameConfig : public Engine::Asset {
public:
    using Engine::Asset::Asset;
};

} // namespace Gameplay::Game
