#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace Common::Behaviours {

// Keeps its object's renderer drawing `materials`: the whole list is assigned every frame.
class ApplyMaterialsToRenderer : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::Material>> materials;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Ref<Engine::Renderer> render;
};

} // namespace Common::Behaviours
