#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {

// Meshes made in code, centred on the origin unless said otherwise, with normals and texture
// coordinates. Flat faces (the box's, the caps') have vertices of their own and sharp edges;
// round surfaces share vertices and are smooth. Round shapes stand along the Y axis.
namespace Primitives {

// 24 vertices, 12 triangles.
std::shared_ptr<Mesh> Box(const Vector3& size = Vector3::one());
// In the XZ plane facing +Y, split into subdivisions x subdivisions squares.
std::shared_ptr<Mesh> Plane(float width = 10, float depth = 10, int subdivisions = 1);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
// Smooth side, flat caps; `height` from cap to cap.
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2, int segments = 24);
// A cylinder with half-spheres for caps; `height` from tip to tip (at least twice the radius).
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2, int segments = 24, int rings = 8);

} // namespace Primitives
} // namespace Engine
