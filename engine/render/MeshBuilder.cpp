/*
 * Grows parallel per-vertex arrays and an index list, then hands them to a Mesh through its
 * checking setters. AddVertex returns the index that AddTriangle takes, so corners must be added
 * before the triangles that use them.
 */
#include "engine/render/MeshBuilder.h"

#include <utility>

namespace Engine {

int MeshBuilder::AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv) {
    return AddVertex(position, normal, uv, Color::white());
}

int MeshBuilder::AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv, const Color& color) {
    positions_.push_back(position);
    normals_.push_back(normal);
    uvs_.push_back(uv);
    colors_.push_back(color);
    hasColors_ = hasColors_ || color != Color::white();
    return static_cast<int>(positions_.size()) - 1;
}

void MeshBuilder::AddTriangle(int a, int b, int c, const Vector3& outward) {
    Vector3 face = Vector3::Cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    // The cross product is twice the area long, so this drops triangles smaller than about 5e-8,
    // whose facing direction would be unreliable.
    if (face.sqrMagnitude() < 1e-14f) {
        return;
    }
    // Clockwise seen from the front means the cross product of the first two edges points out.
    if (Vector3::Dot(face, outward) < 0) {
        std::swap(b, c);
    }
    triangles_.insert(triangles_.end(), {a, b, c});
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    BuildInto(*mesh);
    return mesh;
}

void MeshBuilder::BuildInto(Mesh& mesh) const {
    // Dropping the old triangles first leaves SetVertices no indices to compare. Positions must
    // then precede the channels and the new triangles, which are checked against the vertex count.
    mesh.SetTriangles({});
    mesh.SetVertices(positions_);
    mesh.SetNormals(normals_);
    mesh.SetUV(uvs_);
    mesh.SetColors(hasColors_ ? colors_ : std::vector<Color>());
    mesh.SetTriangles(triangles_);
}

void MeshBuilder::Clear() {
    positions_.clear();
    normals_.clear();
    uvs_.clear();
    colors_.clear();
    hasColors_ = false;
    triangles_.clear();
}

} // namespace Engine
