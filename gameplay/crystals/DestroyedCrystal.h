#pragma once

#include "engine/object/Component.h"
#include "engine/resources/Asset.h"

#include <memory>

// On the broken-crystal template: the template of one gem it drops.
class DestroyedCrystal : public Engine::Component {
public:
    std::shared_ptr<Engine::Prefab> gemDataTemplate;

    const std::shared_ptr<Engine::Prefab>& GemDataTemplate() const { return gemDataTemplate; }
};
