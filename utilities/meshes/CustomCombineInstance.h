#pragma once

#include "engine/object/EngineObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/transform/Transform.h"

namespace Common::Utils {

// One source object of a mesh merge: its mesh (and the matrix PrepareCombine fills), the
// renderer whose material slots decide which triangles go into which merged sub-mesh, and the
// transform the matrix is taken from.
class CustomCombineInstance {
public:
    Engine::CombineInstance combineInstance;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    Engine::Ref<Engine::Transform> orginTransform;
};

} // namespace Common::Utils
