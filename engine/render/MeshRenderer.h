#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
public:
    // The mesh's bounds; a zero box at the origin without a filter or a mesh.
    Bounds localBounds() const override;
    std::shared_ptr<const Mesh> DrawnMesh(const Camera& camera) override;
};

} // namespace Engine
