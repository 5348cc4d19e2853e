#pragma once

#include "core/managers/Manager.h"
#include "engine/resources/Asset.h"

#include <memory>
#include <vector>

// Holds the interface's pattern pictures (scene data); nothing reads them yet.
class PatternsManager : public Common::Managers::Manager {
public:
    std::vector<std::shared_ptr<Engine::Sprite>> patternSprites;

protected:
    void Init() override {}
};
