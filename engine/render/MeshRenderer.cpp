#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace Engine {

Bounds MeshRenderer::localBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter && filter->sharedMesh() ? filter->sharedMesh()->bounds() : Bounds();
}

std::shared_ptr<const Mesh> MeshRenderer::DrawnMesh(const Camera& /*camera*/) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

} // namespace Engine
