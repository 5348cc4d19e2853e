#pragma once

#include "engine/object/EngineObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "utilities/reactors/AbstractRestorableReactor.h"

#include <memory>

namespace Common::Behaviours::Reactors {

// Swaps the mesh of `replaceMeshIn` (or of this object's mesh filter) for `newMesh`; Restore puts
// back the mesh it held when the reactor was created.
class ChangeMeshReactor : public AbstractRestorableReactor {
public:
    std::shared_ptr<Engine::Mesh> newMesh;
    Engine::Ref<Engine::MeshFilter> replaceMeshIn;

    void React() override;
    void Restore() override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::MeshFilter> meshFilter;
    std::shared_ptr<Engine::Mesh> baseMesh;
};

} // namespace Common::Behaviours::Reactors
