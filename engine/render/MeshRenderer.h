#pragma once

#include "engine/render/Renderer.h"

#include <memory>
#include <string>

namespace Engine {

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
public:
    // The mesh's bounds; a zero box at the origin without a filter or a mesh.
    Bounds localBounds() const override;
    std::shared_ptr<const Mesh> DrawnMesh(const Camera& camera) override;
};

// A new object under `parent` drawing `mesh` with `material` (a MeshFilter and a MeshRenderer).
GameObject* CreateMeshObject(std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                             GameObject* parent = nullptr);

} // namespace Engine
