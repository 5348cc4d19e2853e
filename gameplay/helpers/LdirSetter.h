#pragma once

#include "engine/object/Component.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

// Tells materials where its object's light comes from: every frame each material's "_lDir" is
// set to (-forward, 0) of this object.
class LdirSetter : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::Material>> materials;

protected:
    void Update() override;
};
