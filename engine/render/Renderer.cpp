#include "engine/render/Renderer.h"

#include "engine/transform/Transform.h"

namespace Engine {

Bounds Renderer::bounds() const {
    return localBounds().Transformed(transform().localToWorldMatrix());
}

} // namespace Engine
