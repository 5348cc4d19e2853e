#pragma once

#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Collects vertices and triangles for a mesh made in code. Triangles are given with the direction
// they should face and are wound clockwise seen from that side, so callers need not care about
// the order of their corners.
class MeshBuilder {
public:
    int AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv);
    // A vertex with a colour; the mesh gets colours when any vertex has one (white for the others).
    int AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv, const Color& color);
    // A triangle of existing vertices facing `outward`; one with no area is dropped.
    void AddTriangle(int a, int b, int c, const Vector3& outward);
    // A flat face (a convex polygon, corners in order around it) with vertices of its own and its
    // own normal, so edges stay sharp. `uvOf` maps a corner to texture coordinates.
    template <class UV> void AddFlatFace(const std::vector<Vector3>& corners, const Vector3& outward, UV uvOf);

    std::shared_ptr<Mesh> Build(std::string name) const;
    // Replaces the geometry of an existing mesh (geometry rebuilt every frame reuses its mesh).
    void BuildInto(Mesh& mesh) const;
    // Starts again with nothing, keeping the memory.
    void Clear();

private:
    std::vector<Vector3> positions_, normals_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colors_;
    bool hasColors_ = false;
    std::vector<int> triangles_;
};

template <class UV>
void MeshBuilder::AddFlatFace(const std::vector<Vector3>& corners, const Vector3& outward, UV uvOf) {
    if (corners.size() < 3) {
        return;
    }
    Vector3 normal = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]).normalized();
    if (Vector3::Dot(normal, outward) < 0) {
        normal = -normal;
    }
    std::vector<int> indices;
    for (const Vector3& corner : corners) {
        indices.push_back(AddVertex(corner, normal, uvOf(corner)));
    }
    for (size_t i = 1; i + 1 < indices.size(); ++i) {
        AddTriangle(indices[0], indices[i], indices[i + 1], normal);
    }
}

} // namespace Engine
