#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"
#include "engine/resources/Asset.h"

#include <string>
#include <vector>

namespace Engine {

// Triangle geometry in the owner's local space: vertex positions, triangles as index triples, and
// optional per-vertex normals, texture coordinates and colours (empty, or one per vertex).
class Mesh : public Asset {
public:
    explicit Mesh(std::string name = {}) : Asset(std::move(name)) {}

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Replaces the positions and recomputes the bounds. Attributes and triangles that no longer
    // fit the vertex count are cleared.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<int>& triangles() const { return triangles_; }
    // std::invalid_argument unless the count is a multiple of three and every index names a vertex.
    void SetTriangles(std::vector<int> triangles);

    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    // std::invalid_argument unless empty or one per vertex.
    void SetNormals(std::vector<Vector3> normals);
    void SetUV(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> colors);

    // The box around the vertices (a zero box at the origin for no vertices).
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    Bounds bounds_;
};

} // namespace Engine
