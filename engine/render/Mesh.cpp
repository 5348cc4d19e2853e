#include "engine/render/Mesh.h"

#include <stdexcept>

namespace Engine {
namespace {

template <class T> void CheckPerVertex(const std::vector<T>& values, size_t vertexCount, const char* what) {
    if (!values.empty() && values.size() != vertexCount) {
        throw std::invalid_argument(std::string("Mesh ") + what + ": " + std::to_string(values.size()) +
                                    " values for " + std::to_string(vertexCount) + " vertices");
    }
}

template <class T> void ClearUnlessPerVertex(std::vector<T>& values, size_t vertexCount) {
    if (values.size() != vertexCount) {
        values.clear();
    }
}

} // namespace

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    ClearUnlessPerVertex(normals_, vertices_.size());
    ClearUnlessPerVertex(uv_, vertices_.size());
    ClearUnlessPerVertex(colors_, vertices_.size());
    for (int index : triangles_) {
        if (static_cast<size_t>(index) >= vertices_.size()) {
            triangles_.clear();
            break;
        }
    }
    RecalculateBounds();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        throw std::invalid_argument("Mesh triangles: " + std::to_string(triangles.size()) +
                                    " indices is not a whole number of triangles");
    }
    for (int index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertices_.size()) {
            throw std::invalid_argument("Mesh triangles: index " + std::to_string(index) + " out of " +
                                        std::to_string(vertices_.size()) + " vertices");
        }
    }
    triangles_ = std::move(triangles);
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    CheckPerVertex(normals, vertices_.size(), "normals");
    normals_ = std::move(normals);
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    CheckPerVertex(uv, vertices_.size(), "uv");
    uv_ = std::move(uv);
}

void Mesh::SetColors(std::vector<Color> colors) {
    CheckPerVertex(colors, vertices_.size(), "colors");
    colors_ = std::move(colors);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    bounds_ = Bounds(vertices_.front(), Vector3::zero());
    for (const Vector3& vertex : vertices_) {
        bounds_.Encapsulate(vertex);
    }
}

} // namespace Engine
