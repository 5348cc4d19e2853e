#pragma once

#include "engine/resources/Asset.h"

#include <memory>

namespace Crystals {

class CrystalConfig;

// The template of one kind of crystal: the builder of its objects (which puts a Crystal with this
// config on the root) and the config itself, which the spawners read without building a copy.
class CrystalTemplate : public Engine::Prefab {
public:
    CrystalTemplate(std::string name, std::shared_ptr<CrystalConfig> config, Builder builder)
        : Engine::Prefab(std::move(name), std::move(builder)), Config(std::move(config)) {}

    std::shared_ptr<CrystalConfig> Config;
};

} // namespace Crystals
