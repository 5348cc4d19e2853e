#pragma once

#include "engine/object/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {

// Holds the mesh a MeshRenderer on the same object draws. The mesh is shared, not copied.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> sharedMesh_;
};

} // namespace Engine
