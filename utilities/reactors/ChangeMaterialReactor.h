#pragma once

#include "engine/object/EngineObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "utilities/reactors/AbstractRestorableReactor.h"

#include <cstdint>
#include <memory>

namespace Common::Behaviours::Reactors {

// Puts `newMaterial` into slot `materialIndex` of `replaceMaterialIn` (or of this object's
// renderer); Restore puts back the renderer's own copy of the material the slot held when the
// reactor was created. A slot past the renderer's material count fails with std::out_of_range,
// at creation and on every change, and changes no material.
class ChangeMaterialReactor : public AbstractRestorableReactor {
public:
    std::shared_ptr<Engine::Material> newMaterial;
    uint32_t materialIndex = 0;
    Engine::Ref<Engine::Renderer> replaceMaterialIn;

    void React() override;
    void Restore() override;
    void ChangeMaterialTo(const std::shared_ptr<Engine::Material>& mat);

protected:
    void Awake() override;

private:
    void CheckIndex(const Engine::Renderer& renderer) const;
    Engine::Ref<Engine::Renderer> rend;
    std::shared_ptr<Engine::Material> baseMaterial;
};

} // namespace Common::Behaviours::Reactors
