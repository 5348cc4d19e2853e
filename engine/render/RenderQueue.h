#pragma once

#include "engine/math/Matrix4x4.h"

#include <memory>
#include <vector>

namespace Engine {

class Camera;
class Material;
class Mesh;
class Renderer;

// One drawing of a frame: a sub-mesh with a material, placed by a matrix.
struct DrawItem {
    Renderer* renderer = nullptr;
    std::shared_ptr<const Mesh> mesh;
    int subMesh = 0;
    std::shared_ptr<const Material> material;
    Matrix4x4 matrix;
    int queue = 0;
    // Distance in front of the camera (along its view) of the centre of the renderer's bounds.
    float depth = 0;
};

// What `camera` draws this frame, in drawing order: the opaque queues first (ascending queue;
// within one grouped by shading, material and mesh, which keeps state changes few), then the
// transparent queues (ascending queue, then sorting order, then farthest first, so nearer
// surfaces blend over farther ones; ties keep the order the renderers were enabled in). Left out:
// renderers not enabled on an active object, on layers the camera does not draw, whose bounds lie
// outside its view, and slots without a material or a sub-mesh.
std::vector<DrawItem> CollectDrawItems(const Camera& camera);

} // namespace Engine
