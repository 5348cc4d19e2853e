#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace Engine {

Bounds MeshRenderer::localBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter && filter->sharedMesh() ? filter->sharedMesh()->bounds() : Bounds();
}

} // namespace Engine
