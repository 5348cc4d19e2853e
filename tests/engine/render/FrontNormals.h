#pragma once

#include "engine/render/Mesh.h"

#include <vector>

namespace Testing {

// The front normal of every triangle of the mesh, in order, unit length: the cross product of
// its first two edges, which points to the side it is seen from clockwise.
inline std::vector<Engine::Vector3> FrontNormals(const Engine::Mesh& mesh) {
    std::vector<Engine::Vector3> fronts;
    const auto& v = mesh.vertices();
    const std::vector<int> triangles = mesh.triangles();
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Engine::Vector3& a = v[triangles[t]];
        fronts.push_back(Engine::Vector3::Cross(v[triangles[t + 1]] - a, v[triangles[t + 2]] - a).normalized());
    }
    return fronts;
}

} // namespace Testing
